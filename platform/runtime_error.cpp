#include "platform/runtime_error.h"

#include "common/owned_handle.h"
#include "hotspot/runtime_error_text.h"
#include "hotspot/texts.h"

#include <windows.h>

namespace wavoro {

namespace {

struct Unhook {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};

// A hook of this thread's windows, taken off with the scope.
using ThreadHook = Owned<HHOOK, Unhook>;

// The runtime error's box while it is open, kept on the stack of the call that shows it. The box
// is made and run by MessageBoxA, so the program learns of it through two hooks of its own
// thread, set just around that call: the window-creation hook (WH_CBT) takes the first window
// made with neither a parent nor an owner, the box, which is given no owner (its controls have it
// as their parent, the input method's window has it as its owner), and is taken off then; the
// hook on the messages sent to the thread's windows (WH_CALLWNDPROCRET) hears the box hidden,
// which is how the system answers a box, or destroyed.
// Hooks rather than a subclass of the box: they see its messages whatever the skin's subclass on
// it does, and need no comctl32, whose failing to load is itself one of the runtime errors.
struct OpenBox {
    HWND window = nullptr;
    bool answered = false;
    bool awaited = false; // a later failure waits for the answer in a loop of its own
    ThreadHook creation;
    ThreadHook messages;
};

// One per process, like the error they stand for; one thread uses them.
bool begun = false;
OpenBox* openBox = nullptr; // from just before MessageBoxA until it returns

LRESULT CALLBACK onWindowCreation(int code, WPARAM wParam, LPARAM lParam) {
    // Taken before the next hook runs: a window that one makes is not the box.
    bool learnt = false;
    if (code == HCBT_CREATEWND && openBox != nullptr && openBox->window == nullptr) {
        const CREATESTRUCTA* made = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        if (made->hwndParent == nullptr) {
            openBox->window = reinterpret_cast<HWND>(wParam);
            learnt = true;
        }
    }
    const LRESULT next = CallNextHookEx(nullptr, code, wParam, lParam);
    if (learnt && openBox != nullptr) {
        openBox->creation.reset();
    }
    return next;
}

// Whether a message the box has just handled means that it has been answered: hidden (EndDialog
// hides it with SetWindowPos, as ShowWindow does) or destroyed.
bool answers(const CWPRETSTRUCT& sent) {
    switch (sent.message) {
    case WM_WINDOWPOSCHANGED:
        return (reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_HIDEWINDOW) != 0;
    case WM_DESTROY:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK onSentMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && openBox != nullptr && openBox->window != nullptr &&
        !openBox->answered) {
        const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (sent.hwnd == openBox->window && answers(sent)) {
            openBox->answered = true;
            // An answer that comes inside GetMessageA (sent from another thread) leaves it
            // waiting for a message: EndDialog posts one to the box, and a box hidden otherwise
            // gets one here, so that the wait sees the answer.
            if (openBox->awaited) {
                PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Stands in for the box's own loop, which lies below this call and never runs again: dispatches
// what comes (the program's windows raise no event any more) until the box is answered, or the
// quit message comes. A box that could not be learnt or watched is not waited for.
void awaitTheAnswer(OpenBox& box) noexcept {
    if (box.window == nullptr || box.messages.get() == nullptr) {
        return;
    }
    box.awaited = true;
    MSG message{};
    while (!box.answered && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(box.window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    box.awaited = false;
}

} // namespace

bool endingWithRuntimeError() noexcept {
    return begun;
}

bool beginRuntimeError() noexcept {
    const bool first = !begun;
    begun = true;
    return first;
}

bool showOrAwaitRuntimeErrorBox(int code, std::string_view message) noexcept {
    if (!beginRuntimeError()) {
        if (openBox == nullptr) {
            return false;
        }
        awaitTheAnswer(*openBox);
        openBox = nullptr; // a failure in the clean-up that follows ends at once
        return true;
    }
    // Task-modal: while it is open no click reaches a window of the program, whose last event
    // broke off half done.
    const RuntimeErrorText text(code, message);
    OpenBox box;
    const DWORD thread = GetCurrentThreadId();
    box.creation.reset(SetWindowsHookExA(WH_CBT, onWindowCreation, nullptr, thread));
    box.messages.reset(SetWindowsHookExA(WH_CALLWNDPROCRET, onSentMessage, nullptr, thread));
    openBox = &box;
    MessageBoxA(nullptr, text.c_str(), runtimeErrorCaption.data(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    openBox = nullptr;
    return true;
}

} // namespace wavoro
