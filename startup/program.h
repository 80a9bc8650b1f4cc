// The running program put together: MainWindow, the hotspot logic behind its two buttons, and the
// PlatformServices that the logic and the form's handlers are given, composed of the Windows
// platform's services and the window, which answers the control property operations and the
// repainting itself.
//
// How a click and a command's end go through these pieces: README.md, "The way of a click".
#pragma once

#include "hotspot/hotspot_controller.h"
#include "hotspot/platform_services.h"
#include "platform/windows_platform.h"
#include "window/form_hotspot_view.h"
#include "window/form_values.h"
#include "window/main_window.h"

namespace wavoro {

class Program final : public PlatformServices, private FormEventSink {
public:
    // Builds the window's elements (no window is made yet). For as long as the program exists,
    // the window's release is the first step of the platform's end-of-program clean-up.
    Program(WindowsPlatform& platform, const form::FormResources& resources);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Loads MainWindow: built hidden, the created event handled, then shown; from then on the
    // window hears of the ends of the commands the platform watches. False when it cannot be
    // built.
    [[nodiscard]] bool load();

    [[nodiscard]] MainWindow& window() { return window_; }

    // The platform's.
    bool runCommandLine(std::string_view commandLine, CommandTag tag) override {
        return platform_.runCommandLine(commandLine, tag);
    }
    std::optional<CommandEnd> takeCommandEnd() override { return platform_.takeCommandEnd(); }
    int showMessage(std::string_view text) override { return platform_.showMessage(text); }
    bool writeBytesToFile(std::string_view path, std::span<const EmbeddedBlob> arrays) override {
        return platform_.writeBytesToFile(path, arrays);
    }
    void openWebAddress(std::string_view address) override { platform_.openWebAddress(address); }
    void attachSkin(std::string_view skinFilePath, std::string_view second) override {
        platform_.attachSkin(skinFilePath, second);
    }
    [[noreturn]] void reportRuntimeError(int code, std::string_view message) override {
        platform_.reportRuntimeError(code, message);
    }

    // The window's.
    PropertyValue getControlProperty(ElementId window, ElementId control,
                                     PropertyNumber property) override {
        return window_.getControlProperty(window, control, property);
    }
    void setControlProperty(ElementId window, ElementId control, PropertyNumber property,
                            const PropertyValue& value) override {
        window_.setControlProperty(window, control, property, value);
    }
    void refreshWindow(ElementId window) override { window_.refreshWindow(window); }

private:
    // The program's handlers behind the event bindings of the form.
    void onFormEvent(form::Handler handler, const FormEventArgs& args) override;

    WindowsPlatform& platform_;
    FormHotspotView view_;
    HotspotController controller_;
    MainWindow window_;
};

} // namespace wavoro
