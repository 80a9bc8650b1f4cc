// What the yardsticks of the start-up benchmark (minimal_window.cpp, same_steps_window.cpp)
// share: their main window's procedure, which ends the program when the window is destroyed and
// notes its first paint in the traced builds, and the message loop.
#pragma once

#include "common/startup_trace.h"

#include <windows.h>

namespace wavoro::yardstick {

inline LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        trace::mark("first paint of the window");
    }
    return result;
}

// Until the quit message; its value.
inline int runMessageLoop() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace wavoro::yardstick
