// The yardstick of the start-up benchmark: a Win32 program that opens one window of the main
// window's size, centred, and ends when it is closed.
#include "tests/program/yardstick.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int show) {
    const WNDCLASSA windowClass = wavoro::yardstick::windowClass(instance, "MinimalWindow");
    RegisterClassA(&windowClass);
    const auto place = wavoro::yardstick::centredWindow();
    HWND window = CreateWindowA("MinimalWindow", "Minimal", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                place.left, place.top, place.width, place.height, nullptr, nullptr,
                                instance, nullptr);
    wavoro::trace::mark("window created");
    ShowWindow(window, show);
    wavoro::trace::mark("window shown");
    return wavoro::yardstick::runMessageLoop();
}
