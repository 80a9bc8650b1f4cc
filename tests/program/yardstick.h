// What the yardsticks of the start-up benchmark (minimal_window.cpp, same_steps_window.cpp)
// share: their main window's procedure, which ends the program when the window is destroyed and
// notes its first paint in the traced builds, its class, size and place, and the message loop.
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

// The main window's class, to be registered under `name`: the procedure above, the arrow cursor
// and the button face behind the window.
inline WNDCLASSA windowClass(HINSTANCE instance, const char* name) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return windowClass;
}

// The main window's size, Wavoro's, and its place, centred on the screen.
struct WindowPlace {
    int left;
    int top;
    int width = 450;
    int height = 262;
};

inline WindowPlace centredWindow() {
    WindowPlace place;
    place.left = (GetSystemMetrics(SM_CXSCREEN) - place.width) / 2;
    place.top = (GetSystemMetrics(SM_CYSCREEN) - place.height) / 2;
    return place;
}

// Until the quit message; its value.
inline int runMessageLoop() {
    MSG message;
    for (;;) {
        trace::markFirstIdle();
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace wavoro::yardstick
