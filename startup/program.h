// The running program put together: MainWindow and the hotspot logic behind its buttons. Each
// piece is given only what it uses, from whoever answers it: the logic and the form's handlers
// take the Windows platform's services, and the logic's view takes the window's own control
// property operations and repainting.
//
// How a click and a command's end go through these pieces: README.md, "The way of a click".
#pragma once

#include "hotspot/hotspot_controller.h"
#include "platform/windows_platform.h"
#include "window/form_hotspot_view.h"
#include "window/form_values.h"
#include "window/main_window.h"

namespace wavoro {

class Program final : private FormEventSink {
public:
    // Builds the window's elements (no window is made yet). For as long as the program exists,
    // the window's release is the first step of the platform's end-of-program clean-up.
    Program(WindowsPlatform& platform, form::FormResources resources);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads MainWindow: built hidden, the created event handled, then shown; from then on the
    // window hears of the ends of the commands the platform watches. False when it cannot be
    // built.
    [[nodiscard]] bool load();

    [[nodiscard]] MainWindow& window() { return window_; }

private:
    // The program's handlers behind the event bindings of the form.
    void onFormEvent(form::Handler handler, const FormEventArgs& args) override;

    WindowsPlatform& platform_;
    MainWindow window_;
    FormHotspotView view_;
    HotspotController controller_;
};

} // namespace wavoro
