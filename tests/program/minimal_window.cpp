// The yardstick of the start-up benchmark: a Win32 program that opens one window of the main
// window's size, centred, and ends when it is closed.
#include "tests/program/yardstick.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int show) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = wavoro::yardstick::windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "MinimalWindow";
    RegisterClassA(&windowClass);
    const int width = 450;
    const int height = 262;
    HWND window = CreateWindowA("MinimalWindow", "Minimal", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                nullptr, nullptr, instance, nullptr);
    wavoro::trace::mark("window created");
    ShowWindow(window, show);
    wavoro::trace::mark("window shown");
    return wavoro::yardstick::runMessageLoop();
}
