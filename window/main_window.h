// MainWindow as the runtime builds and runs it from its form: the window and its nine controls,
// their live properties, painting, keyboard handling, and the events raised to the program.
// Its parts: main_window.cpp (building), main_window_messages.cpp (messages and events),
// main_window_paint.cpp, main_window_keyboard.cpp (keyboard and focus) and
// main_window_properties.cpp, sharing the live element of main_window_element.h.
#pragma once

#include "hotspot/platform_services.h"
#include "window/form_values.h"
#include "window/window_runtime.h"

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

namespace wavoro {

// What a bound event is raised with: the three arguments of a mouse event (zero for the other
// events) and the command of a runCommand binding.
struct FormEventArgs {
    int x = 0;
    int y = 0;
    int modifierKeys = 0;     // form::modifier values added
    HotspotCommand command{}; // of a form::Handler::runCommand binding: the command it runs
};

// Where the form's bound events go.
class FormEventSink {
public:
    virtual ~FormEventSink() = default;
    virtual void onFormEvent(form::Handler handler, const FormEventArgs& args) = 0;
};

// The window answers the control property operations and the repainting itself.
class MainWindow final : public ControlProperties, private KeyFilter {
public:
    // form: the window element first, then its controls in form order. resources: the window
    // copies the picture into its value and keeps the icon's images where they lie, which must
    // outlive it (the program's resources do).
    MainWindow(std::span<const form::FormElement> form, form::FormResources resources,
               FormEventSink& events);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Builds the window hidden, shows its controls inside it, raises the created event and then
    // shows the window if it still exists. False when the window or a control cannot be built
    // (nothing is left behind then). commandEnds hears of each processEndedMessage
    // (platform/process_watch.h) the window receives.
    [[nodiscard]] bool load(CommandEndSink& commandEnds);

    // nullptr before loading and after the window is gone.
    [[nodiscard]] HWND handle() const;
    [[nodiscard]] HWND controlHandle(ElementId control) const;

    // The live value, or the stored one while the window does not exist; none for an unknown
    // element or property.
    PropertyValue getControlProperty(ElementId window, ElementId control,
                                     PropertyNumber property) override;
    // Takes effect at once (while the window does not exist, the value is stored for it); an
    // unknown element or property is passed over.
    void setControlProperty(ElementId window, ElementId control, PropertyNumber property,
                            const PropertyValue& value) override;
    // UpdateWindow on the window's handle; nothing for another id or while the window does not
    // exist.
    void refreshWindow(ElementId window) override;
    // Destroys the window, and its controls with it (also the end-of-program clean-up's first
    // step).
    void destroyWindow();

private:
    struct Element;
    friend struct Element;

    // The steps of load, in order.
    bool buildWindow();
    bool setUpWindow();
    bool decodePictures();
    bool buildControl(std::size_t index);
    bool stackAndShowControls();
    bool watchControls();
    bool raiseCreated();
    bool showWindow();
    void applyWindowIcons();

    LRESULT onElementMessage(Element& element, HWND hwnd, UINT message, WPARAM wParam,
                             LPARAM lParam);
    LRESULT onWindowMessage(Element& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onControlMessage(Element& control, HWND hwnd, UINT message, WPARAM wParam,
                             LPARAM lParam);
    bool preTranslate(const MSG& message) override;
    static LRESULT CALLBACK controlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR data);
    static bool subclassMessage(Element& control, HWND hwnd, UINT message, WPARAM wParam,
                                UINT_PTR id);

    void onPaint(Element& element, HDC dc, const RECT& area);
    void onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onControlColour(HDC dc, HWND control);
    void onActivate(WPARAM wParam);
    void restoreFocus();
    void raiseMouseEvent(const Element& element, UINT message, WPARAM wParam, LPARAM lParam);

    void raise(const Element& element, int eventNumber, const FormEventArgs& args = {});
    void moveFocus(bool forward);
    [[nodiscard]] std::vector<std::size_t> currentFocusRing() const;
    [[nodiscard]] Element* elementOf(ElementId id) const;
    [[nodiscard]] Element* elementOfHandle(HWND hwnd) const;
    void showChangedProperty(Element& element, PropertyNumber property);

    std::span<const form::FormElement> form_;
    FormEventSink& events_;
    CommandEndSink* commandEnds_ = nullptr;          // from load on
    std::vector<std::unique_ptr<Element>> elements_; // index as in the form
    HWND lastFocus_ = nullptr;
};

} // namespace wavoro
