// The second yardstick of the start-up benchmark: the least program that asks the system for
// what Wavoro must ask for before its window shows, and for nothing else. OLE initialised for the
// thread; the window of the same class styles, styles, size and place, hidden, with a big and a
// small icon and the GUI font; the nine controls of the same classes and places (the four that
// Wavoro draws itself are plain child windows here), shown inside the hidden window; the window
// and each control subclassed through comctl32, as a program that restyles them does, with
// comctl32 loaded by its full path in the system directory at the first subclass, as Wavoro must
// load it (common/window_subclass.h); two files of the sizes of the skin engine and the skin file
// written into the Windows directory; the library the engine loads (dwmapi.dll) loaded; then the
// window shown. It reads no form, decodes no picture, dresses nothing and draws nothing of its
// own, so the difference between Wavoro and this program is the price of Wavoro's own code, and
// the difference between this program and the least one-window program is the price of the
// required steps inside the system.
#include "common/window_subclass.h"
#include "tests/program/yardstick.h"

#include <windows.h>

#include <ole2.h>

#include <string>

namespace {

struct Child {
    const char* systemClass; // null: a plain child window of this program's own class
    DWORD style;
    int left, top, width, height;
};

// Wavoro's controls in its creation order: footer label, banner, password field, its label,
// name field, its label, the two buttons, the group frame.
constexpr Child children[] = {
    {nullptr, WS_DISABLED, 8, 200, 200, 32},
    {nullptr, 0, 0, 0, 450, 104},
    {"EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD, 144, 156, 270, 25},
    {nullptr, 0, 45, 160, 91, 24},
    {"EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 143, 123, 270, 25},
    {nullptr, 0, 45, 120, 80, 32},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 342, 198, 96, 32},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 232, 198, 104, 32},
    {"BUTTON", BS_GROUPBOX, 6, 104, 432, 88},
};

// The two files, of the sizes of the 32-bit skin engine and the skin file.
void writeFiles() {
    static const char bytes[90112] = {};
    char directory[MAX_PATH] = {};
    GetWindowsDirectoryA(directory, MAX_PATH);
    for (const auto& [name, size] : {std::pair{"\\same_steps_1.bin", sizeof bytes},
                                     std::pair{"\\same_steps_2.bin", std::size_t{4333}}}) {
        const std::string path = std::string(directory) + name;
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
            CloseHandle(file);
        }
        wavoro::trace::mark("file written");
    }
}

// The subclass put in front of each window, as a program that restyles its controls puts one
// there: it hands every message on, and goes with the window.
LRESULT CALLBACK subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DWORD_PTR /*data*/) {
    if (message == WM_NCDESTROY) {
        wavoro::removeWindowSubclass(window, subclass, id);
    }
    return wavoro::defSubclassProc(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int show) {
    OleInitialize(nullptr);
    wavoro::trace::mark("OLE initialised");

    WNDCLASSA windowClass = wavoro::yardstick::windowClass(instance, "SameStepsWindow");
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    RegisterClassA(&windowClass);
    windowClass.style = 0;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "SameStepsChild";
    RegisterClassA(&windowClass);
    const auto place = wavoro::yardstick::centredWindow();
    HWND window = CreateWindowExA(0, "SameStepsWindow", "Same steps",
                                  WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU, place.left, place.top,
                                  place.width, place.height, nullptr, nullptr, instance, nullptr);
    wavoro::trace::mark("window created");
    (void)wavoro::setWindowSubclass(window, subclass, 1, 0);
    wavoro::trace::mark("window subclassed");
    for (const auto& [kind, size] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
        const auto icon =
            LoadImageA(nullptr, MAKEINTRESOURCEA(32512), IMAGE_ICON, size, size, LR_SHARED);
        SendMessageA(window, WM_SETICON, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(icon));
    }
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(window, WM_SETFONT, font, FALSE);
    wavoro::trace::mark("window icons made and set");

    for (const Child& c : children) {
        HWND child = CreateWindowExA(0, c.systemClass != nullptr ? c.systemClass : "SameStepsChild",
                                     "", WS_CHILD | WS_CLIPSIBLINGS | c.style, c.left, c.top,
                                     c.width, c.height, window, nullptr, instance, nullptr);
        (void)wavoro::setWindowSubclass(child, subclass, 1, 0);
        SendMessageA(child, WM_SETFONT, font, FALSE);
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ShowWindow(child, SW_SHOWNA);
    }
    wavoro::trace::mark("controls created, subclassed and shown inside the hidden window");

    writeFiles();
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    LoadLibraryA((std::string(system) + "\\dwmapi.dll").c_str());
    wavoro::trace::mark("library loaded");

    ShowWindow(window, show);
    wavoro::trace::mark("window shown");
    const int code = wavoro::yardstick::runMessageLoop();
    OleUninitialize();
    return code;
}
