// The runtime's window machinery shared by every form: one window class whose procedure hands
// each message to the object behind the window, kept with the window itself, the count of the
// program's windows (the quit message goes out when the last one is gone) and the message loop with
// the forms' key pre-filter.
//
// The way of a message
// --------------------
// A form (MainWindow is the only one) is a set of elements, the window and its controls. Each
// element is a WindowTarget. The window and the self-drawn controls (labels, the transparent
// label, the picture box) are made with createWindow in the runtime's one class; the others
// (edit boxes, buttons, the group frame) are the system's own "EDIT" and "BUTTON" controls.
//
// A message for a window of the runtime's class goes
//
//     DispatchMessageA -> windowProcedure (window_runtime.cpp)
//         -> the target's onMessage, whose pointer the window keeps in GWLP_USERDATA (createWindow
//            hands it to CreateWindowExA, and WM_NCCREATE puts it there)
//         -> MainWindow::Element::onMessage (main_window_element.h)
//         -> MainWindow::onElementMessage, which paints the element itself, then
//            onWindowMessage for the window, onControlMessage for a control
//            (main_window_messages.cpp).
//
// There MainWindow paints the element, keeps its font, and turns mouse messages into form
// events: MainWindow::raise looks up the form's binding for the element and the event number
// and, when there is one, calls the FormEventSink (the program's handlers, startup/program.h).
// What MainWindow does not answer goes to DefWindowProcA. An exception never unwinds through the
// system's code: windowProcedure (and the controls' subclass) catch it and end the program
// with the runtime error box (reportWindowProcedureFailure), so no click is left half done.
// After WM_NCDESTROY the window lets go of the target, and the target is told (onDestroyed).
//
// The handlers read and write the controls through MainWindow itself: its getControlProperty,
// setControlProperty and refreshWindow (main_window_properties.cpp) are the ControlProperties
// that the hotspot logic's view is given, so a caption the logic sets reaches SetWindowTextA
// without passing through the platform.
//
// One message comes from no input: processEndedMessage (platform/process_watch.h), posted to
// the main window by the platform's watch when a command started without waiting may have ended,
// and once a second by its timer while one is watched. onWindowMessage hands it straight to the
// CommandEndSink, the hotspot logic, which takes from the platform every end there is
// (takeCommandEnd), in the order the processes ended.
//
// A system control keeps the system's window procedure. MainWindow watches it through a
// comctl32 subclass (MainWindow::controlSubclass, main_window.cpp), which fills backgrounds the
// system leaves alone and learns of WM_NCDESTROY, then passes every message on. The subclass is
// set once the controls are set up and shown inside the hidden window, before anything of it is
// painted: every message through a chain looks the chain up first. What a system
// control tells, it tells its parent: BN_CLICKED in WM_COMMAND and the WM_CTLCOLOR* questions
// arrive at the window's onWindowMessage, and a click raises the button's clicked event there.
// The skin engine (jedata.dll), once attached, adds subclasses of its own to the window and to
// the controls it dresses; they sit in front of ours and hand on what they do not draw. Both
// use comctl32's chain (SetWindowSubclass): one per window, shared by every module in it, so
// either side may leave first, even while something else covers the window's procedure, and
// neither makes code at run time (tests/program/wavoro_e2e_test.cpp checks that the running
// program has no memory both writable and executable). Each takes comctl32 from the system
// directory (common/window_subclass.h); a control that cannot be subclassed fails the build of
// the window.
//
// Keys take a detour first. The message loop (runMessageLoop, pumpWaitingMessages) hands every
// key message to preTranslate, which asks the KeyFilter of the top-level window the message's
// window belongs to (addTopLevel registered it): MainWindow::preTranslate
// (main_window_keyboard.cpp) moves the focus on Tab and Shift+Tab, closes the window on Esc and
// clicks the default button on Enter. A key it takes never reaches the control; the others go
// on through TranslateMessage and DispatchMessageA as above.
#pragma once

#include "common/startup_trace.h"

#include <windows.h>

#include <cstddef>
#include <initializer_list>

namespace wavoro {

class SystemServices;

// The object behind a window made with the runtime's class.
class WindowTarget {
public:
    virtual ~WindowTarget() = default;
    virtual LRESULT onMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Called after the window's last message; the window no longer knows the target.
    virtual void onDestroyed(HWND hwnd) = 0;
};

// A top-level form that looks at the keys meant for it or one of its controls first.
class KeyFilter {
public:
    virtual ~KeyFilter() = default;
    // True when the message has been handled and must not reach the control.
    virtual bool preTranslate(const MSG& message) = 0;
};

namespace runtime {

// The name of the one window class of the runtime's windows and self-drawn controls, which the
// first call registers (null when it cannot): double-clicks, redraw on resizing, the arrow
// cursor, no background brush.
[[nodiscard]] const char* registeredClassName();

// What a window is made with. A window of the runtime's class has a target; a control of a
// system class ("EDIT", "BUTTON") has the class name instead and no target.
struct CreateArgs {
    WindowTarget* target = nullptr;
    const char* systemClass = nullptr;
    const char* text = "";
    DWORD style = 0;
    DWORD exStyle = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    HWND parent = nullptr;
    int childId = 0; // for a WS_CHILD window
};

// Creates the window. Its target gets the window's messages from WM_NCCREATE to WM_NCDESTROY.
HWND createWindow(const CreateArgs& args);

// One step of building a form: a function of the form that returns whether it succeeded, run
// once or, with an index, for each index from `first` up to `end`. Its name is what the start-up
// trace of the traced builds notes when it has ended (with the index for "%zu"); a step without
// a name is not noted.
template <class Form>
struct BuildStep {
    BuildStep(trace::StepName stepName, bool (Form::*step)()) : name(stepName), once(step) {}
    BuildStep(trace::StepName stepName, bool (Form::*step)(std::size_t), std::size_t from,
              std::size_t to)
        : name(stepName), each(step), first(from), end(to) {}

    trace::StepName name;
    bool (Form::*once)() = nullptr;
    bool (Form::*each)(std::size_t) = nullptr;
    std::size_t first = 0;
    std::size_t end = 0;
};

// Where the start-up trace of the traced builds looks at a form's building: the end of a step
// (the index for a step run for each index). Only the traced builds have it.
void noteStepEnded(trace::StepName name, std::size_t index);

// Runs the steps in order; false at the first that fails, whose later steps do not run.
template <class Form>
bool runSteps(Form& form, std::initializer_list<BuildStep<Form>> steps) {
    for (const BuildStep<Form>& step : steps) {
        if (step.once != nullptr) {
            if (!(form.*step.once)()) {
                return false;
            }
            if constexpr (trace::enabled) {
                noteStepEnded(step.name, 0);
            }
        }
        for (std::size_t i = step.first; step.each != nullptr && i < step.end; ++i) {
            if (!(form.*step.each)(i)) {
                return false;
            }
            if constexpr (trace::enabled) {
                noteStepEnded(step.name, i);
            }
        }
    }
    return true;
}

// A top-level window of the program: counted until it is destroyed, and its key filter asked
// about every key message of its window tree.
void addTopLevel(HWND hwnd, KeyFilter* filter);

// Whether a message of the loop is taken by a form's key filter.
bool preTranslate(const MSG& message);

// Runs the message loop until the quit message; returns its value. Sets the loop-entered flag
// first, so that from now on destroying the last window posts the quit message.
int runMessageLoop();

// Dispatches what is waiting without blocking (for callers that run their own loop).
void pumpWaitingMessages();

// Whether a top-level window of the program still exists.
[[nodiscard]] bool anyTopLevelWindow();

// Where an exception that reaches a window procedure goes: it cannot pass through the system's
// code, and the event it broke off cannot be finished, so it is a fatal runtime error of the
// platform. Without one (test programs) the process ends at once.
void setFailureReporter(SystemServices* platform);

// For the catch block of a window procedure: reports the exception being handled as a fatal
// runtime error, which does not return. Returns only while the process is already ending with
// a runtime error (the failure happened in its box or its clean-up): the message is then left
// to the system's default handling.
void reportWindowProcedureFailure();

} // namespace runtime

} // namespace wavoro
