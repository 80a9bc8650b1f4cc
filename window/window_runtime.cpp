#include "window/window_runtime.h"

#include "common/startup_trace.h"
#include "hotspot/platform_services.h"
#include "hotspot/runtime_error_text.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace wavoro::runtime {

namespace {

struct TopLevel {
    HWND hwnd;
    KeyFilter* filter;
};

// The state every window of the runtime shares; one thread uses it.
struct State {
    std::vector<TopLevel> topLevels;
    bool loopEntered = false;
    SystemServices* failureReporter = nullptr;
};

State& state() {
    static State s;
    return s;
}

constexpr char className[] = "WavoroForm";

void forgetTopLevelQuittingAfterLast(HWND hwnd) {
    auto& tops = state().topLevels;
    const auto before = tops.size();
    std::erase_if(tops, [hwnd](const TopLevel& t) { return t.hwnd == hwnd; });
    if (tops.size() != before && tops.empty() && state().loopEntered) {
        PostQuitMessage(0);
    }
}

// Where the start-up trace of the traced builds looks at the messages (nothing in the other
// builds): each message arriving at a top-level window of the runtime's class, the first paint of
// such a window and of a self-drawn control, and the first time the message loop is about to wait
// with nothing waiting.
enum class MessageMoment { arriving, handled, loopWaits };
void noteMessage(MessageMoment moment, HWND hwnd = nullptr, UINT message = 0) {
    if constexpr (trace::enabled) {
        const bool topLevel =
            hwnd != nullptr && (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) == 0;
        char step[48];
        switch (moment) {
        case MessageMoment::arriving:
            if (topLevel) {
                std::snprintf(step, sizeof step, "window message 0x%04x arrives", message);
                trace::mark(step);
            }
            break;
        case MessageMoment::handled:
            if (message == WM_PAINT || message == WM_PRINTCLIENT) {
                trace::mark(topLevel ? "first paint of the window"
                                     : "first paint of a self-drawn control");
            }
            break;
        case MessageMoment::loopWaits:
            trace::markFirstIdle();
            break;
        }
    }
}

// The target of a window of the runtime's class, kept with the window from WM_NCCREATE on: what
// createWindow handed CreateWindowExA as the creation parameter.
WindowTarget* targetOf(HWND hwnd, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<WindowTarget*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

// The procedure of every window of the runtime's class: the window's target answers; after
// WM_NCDESTROY it is let go and told. A message before WM_NCCREATE (WM_GETMINMAXINFO of a
// top-level window) has the default handling.
LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        WindowTarget* target = targetOf(hwnd, message, lParam);
        if (target == nullptr) {
            return DefWindowProcA(hwnd, message, wParam, lParam);
        }
        noteMessage(MessageMoment::arriving, hwnd, message);
        const LRESULT result = target->onMessage(hwnd, message, wParam, lParam);
        noteMessage(MessageMoment::handled, hwnd, message);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            target->onDestroyed(hwnd);
            forgetTopLevelQuittingAfterLast(hwnd);
        }
        return result;
    } catch (...) {
        reportWindowProcedureFailure();
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

const char* registeredClassName() {
    static const bool registered = [] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = windowProcedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        wc.hbrBackground = nullptr;
        wc.lpszClassName = className;
        return RegisterClassExA(&wc) != 0;
    }();
    return registered ? className : nullptr;
}

HWND createWindow(const CreateArgs& args) {
    const char* cls = args.target != nullptr ? registeredClassName() : args.systemClass;
    if (cls == nullptr) {
        return nullptr;
    }
    HMENU menu = (args.style & WS_CHILD) != 0
                     ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.childId))
                     : nullptr;
    return CreateWindowExA(args.exStyle, cls, args.text, args.style, args.left, args.top,
                           args.width, args.height, args.parent, menu, GetModuleHandleA(nullptr),
                           args.target);
}

#if defined(WAVORO_STARTUP_TRACE)
void noteStepEnded(trace::StepName name, std::size_t index) {
    if (name.text == nullptr) {
        return;
    }
    // The index takes the place of "%zu" in the name.
    const std::string_view text(name.text);
    const std::size_t hole = text.find("%zu");
    std::string step(text.substr(0, hole));
    if (hole != std::string_view::npos) {
        step += std::to_string(index);
        step += text.substr(hole + 3);
    }
    trace::mark(step.c_str());
}
#endif

void addTopLevel(HWND hwnd, KeyFilter* filter) {
    state().topLevels.push_back({hwnd, filter});
}

bool preTranslate(const MSG& message) {
    if (message.hwnd == nullptr || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
        return false;
    }
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    for (const TopLevel& top : state().topLevels) {
        if (top.hwnd == root && top.filter != nullptr) {
            return top.filter->preTranslate(message);
        }
    }
    return false;
}

int runMessageLoop() {
    state().loopEntered = true;
    MSG message{};
    for (;;) {
        noteMessage(MessageMoment::loopWaits);
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got == -1) {
            return 0;
        }
        if (preTranslate(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void pumpWaitingMessages() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (preTranslate(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool anyTopLevelWindow() {
    return !state().topLevels.empty();
}

void setFailureReporter(SystemServices* platform) {
    state().failureReporter = platform;
}

void reportWindowProcedureFailure() {
    if (endingWithRuntimeError()) {
        return; // the process is ending with an earlier failure's box
    }
    const CurrentExceptionMessage message;
    if (SystemServices* platform = state().failureReporter) {
        platform->reportRuntimeError(0, message.text());
    }
    std::terminate();
}

} // namespace wavoro::runtime
