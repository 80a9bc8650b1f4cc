// MainWindow: the messages of the window and its self-drawn controls, and the form events they
// raise.
#include "window/main_window_element.h"

#include "platform/process_watch.h"
#include "platform/runtime_error.h"

#include <windowsx.h>

#include <optional>

namespace wavoro {

using form::ElementKind;

namespace {

// The mouse event a message raises, if it is one.
std::optional<int> eventOfMouseMessage(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
        return form::event::leftButtonDown;
    case WM_LBUTTONUP:
        return form::event::leftButtonUp;
    case WM_LBUTTONDBLCLK:
        return form::event::leftDoubleClick;
    case WM_RBUTTONDOWN:
        return form::event::rightButtonDown;
    case WM_RBUTTONUP:
        return form::event::rightButtonUp;
    case WM_MOUSEMOVE:
        return form::event::mouseMove;
    default:
        return std::nullopt;
    }
}

// The messages a self-drawn surface (the window, a label, the banner) answers itself, and the
// answer; nothing for any other. WM_PAINT and WM_PRINTCLIENT: `paint` draws into the DC the
// message gives, the area to repaint or the whole client area. WM_ERASEBKGND: nothing is erased,
// the paint routine fills what it repaints (a transparent label paints none).
template <class Paint>
std::optional<LRESULT> selfDrawnMessage(HWND hwnd, UINT message, WPARAM wParam,
                                        const Paint& paint) {
    switch (message) {
    case WM_PAINT: {
        const gdi::PaintScope scope(hwnd);
        paint(scope.dc(), scope.area());
        break;
    }
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(hwnd, &client);
        paint(reinterpret_cast<HDC>(wParam), client);
        break;
    }
    case WM_ERASEBKGND:
        return 1;
    default:
        return std::nullopt;
    }
    return 0;
}

} // namespace

// From the moment the runtime error's box is to open, the program's work has stopped: what that
// box's message loop dispatches to the window raises no event and hands on no command's end.
void MainWindow::raise(const Element& element, int eventNumber, const FormEventArgs& args) {
    if (endingWithRuntimeError()) {
        return;
    }
    if (const form::EventBinding* binding = form::boundEvent(element.source, eventNumber)) {
        FormEventArgs bound = args;
        bound.command = binding->command;
        events_.onFormEvent(binding->handler, bound);
    }
}

// Every element made in the runtime's class draws itself; the rest goes to the window's
// handling or the control's.
LRESULT MainWindow::onElementMessage(Element& element, HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
    if (const auto answer = selfDrawnMessage(
            hwnd, message, wParam, [&](HDC dc, const RECT& area) { onPaint(element, dc, area); })) {
        return *answer;
    }
    return element.index == 0 ? onWindowMessage(element, hwnd, message, wParam, lParam)
                              : onControlMessage(element, hwnd, message, wParam, lParam);
}

LRESULT MainWindow::onWindowMessage(Element& window, HWND hwnd, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        const LRESULT brush =
            onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        if (brush != 0) {
            return brush;
        }
        break;
    }
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case processEndedMessage:
        if (!endingWithRuntimeError() && commandEnds_ != nullptr) {
            commandEnds_->onCommandsEnded();
        }
        return 0;
    case WM_SETFONT:
        return 0; // the window shows no text of its own: its font is the form's
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(window.textFont());
    case WM_SYSCOLORCHANGE:
        for (const auto& element : elements_) {
            element->refreshBrush();
        }
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    default:
        raiseMouseEvent(window, message, wParam, lParam);
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT MainWindow::onControlMessage(Element& control, HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT: {
        // The window text is the caption: a new one is drawn at once.
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        showChangedProperty(control, control.roles.text);
        return result;
    }
    default:
        raiseMouseEvent(control, message, wParam, lParam);
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void MainWindow::onCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED) {
        return;
    }
    const Element* element = elementOfHandle(reinterpret_cast<HWND>(lParam));
    if (element != nullptr && element->kind() == ElementKind::button) {
        raise(*element, form::event::clicked);
    }
}

// A mouse message raises its event, and then has its default handling.
void MainWindow::raiseMouseEvent(const Element& element, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
    const std::optional<int> eventNumber = eventOfMouseMessage(message);
    if (!eventNumber) {
        return;
    }
    FormEventArgs args;
    args.x = GET_X_LPARAM(lParam);
    args.y = GET_Y_LPARAM(lParam);
    args.modifierKeys = ((wParam & MK_CONTROL) != 0 ? form::modifier::ctrl : 0) +
                        ((wParam & MK_SHIFT) != 0 ? form::modifier::shift : 0) +
                        (GetKeyState(VK_MENU) < 0 ? form::modifier::alt : 0);
    raise(element, *eventNumber, args);
}

} // namespace wavoro
