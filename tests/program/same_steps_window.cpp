// The second yardstick of the start-up benchmark: the least program that asks the system for
// what Wavoro must ask for before its window shows, and for nothing else. The program's
// directory made current; OLE initialised for the thread; the window of the same class styles,
// styles, title, size and place, hidden, with a big and a small icon and the GUI font; the nine
// controls of the same classes, styles, places and texts (the four that Wavoro draws itself
// are plain child windows here), the edits set up as Wavoro sets them up (the height of a
// Chinese character measured in their font, their limit and selection), shown inside the
// hidden window; the window and each control subclassed through comctl32, as a program that
// restyles them does, with comctl32 loaded by its full path in the system directory at the
// first subclass, as Wavoro must load it (common/window_subclass.h); a library of the size of
// the skin engine (same_steps_library.cpp, carried in this program) and a file of the size of
// the skin file written into the Windows directory; the library bound as Wavoro binds the
// engine (platform/program_library.h: the process's rights checked; with administrator rights
// the written file by its full path, without them its name looked for in the program's
// directory first, then by the system's standard search, which finds it in the Windows
// directory; its export found by name) and called once, which loads the library the engine
// loads (dwmapi.dll); the writing and the binding in a turn taken on a named mutex, as copies of
// Wavoro started together take turns (platform/start_turn.h); then the window shown. It reads no
// form, decodes no picture, dresses nothing and draws nothing of its own, so the difference between
// Wavoro and this program is the price of Wavoro's own code, and the difference between this
// program and the least one-window program is the price of the required steps inside the system.
#include "common/owned_handle.h"
#include "common/skin_export.h"
#include "common/system_library.h"
#include "common/window_subclass.h"
#include "hotspot/texts.h"
#include "platform/administrator_rights.h"
#include "platform/program_library.h"
#include "platform/program_path.h"
#include "platform/start_turn.h"
#include "tests/program/yardstick.h"
#include "window/form_values.h"

#include <windows.h>

#include <ole2.h>

#include <string>
#include <string_view>

#if !defined(WAVORO_SAME_STEPS_LIBRARY)
#error "the build passes no library for the same-steps program to carry"
#endif

// The library's bytes, followed by zeros up to the size of the 32-bit skin engine.
extern "C" const char sameStepsLibrary[] __asm__("wavoro_same_steps_library");
extern "C" const char sameStepsLibraryEnd[] __asm__("wavoro_same_steps_library_end");
__asm__(".section .rdata,\"dr\"\n"
        ".globl wavoro_same_steps_library\n.globl wavoro_same_steps_library_end\n"
        "wavoro_same_steps_library:\n"
        "    .incbin \"" WAVORO_SAME_STEPS_LIBRARY "\"\n"
        "    .if . - wavoro_same_steps_library < 77824\n"
        "    .fill 77824 - (. - wavoro_same_steps_library), 1, 0\n"
        "    .endif\n"
        "wavoro_same_steps_library_end:\n"
        ".text\n");

namespace {

namespace form = wavoro::form;

struct Child {
    const char* systemClass; // null: a plain child window of this program's own class
    DWORD exStyle;
    DWORD style;
    int left, top, width, height;
    std::string_view text;
};

constexpr DWORD pushButton = WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
constexpr DWORD field = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Wavoro's controls in its creation order: footer label, banner, password field, its label,
// name field, its label, the two buttons, the group frame.
constexpr Child children[] = {
    {nullptr, WS_EX_TRANSPARENT, WS_DISABLED, 8, 200, 200, 32, form::footerText},
    {nullptr, 0, 0, 0, 0, 450, 104, ""},
    {"EDIT", 0, field, 144, 156, 270, 25, ""},
    {nullptr, 0, 0, 45, 160, 91, 24, form::passwordCaption},
    {"EDIT", 0, field, 143, 123, 270, 25, ""},
    {nullptr, 0, 0, 45, 120, 80, 32, form::nameCaption},
    {"BUTTON", 0, pushButton, 342, 198, 96, 32, form::wifiButtonCaption},
    {"BUTTON", 0, pushButton, 232, 198, 104, 32, form::createButtonCaption},
    {"BUTTON", 0, BS_GROUPBOX | BS_LEFT, 6, 104, 432, 88, ""},
};

// An edit set up as Wavoro sets up its fields: at least as high as a Chinese character in its
// font plus the edges, no limit beyond the system's, the selection at the start.
void setUpEdit(HWND edit, HFONT font, const Child& c) {
    HDC dc = GetDC(edit);
    const HGDIOBJ before = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, wavoro::textHeightSample.data(),
                          static_cast<int>(wavoro::textHeightSample.size()), &extent);
    SelectObject(dc, before);
    ReleaseDC(edit, dc);
    const int needed = extent.cy + 2 * GetSystemMetrics(SM_CYEDGE);
    if (c.height < needed) {
        SetWindowPos(edit, nullptr, 0, 0, c.width, needed,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageA(edit, EM_LIMITTEXT, 0, 0);
    SendMessageA(edit, EM_SETSEL, 0, 0);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}

void writeFile(const std::string& path, const char* bytes, std::size_t size) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
        CloseHandle(file);
    }
    wavoro::trace::mark("file written");
}

struct WrittenFiles {
    std::string library;
    std::string second;
};

// The two files, the library first.
WrittenFiles writeFiles() {
    static const char skinSized[4333] = {};
    char directory[MAX_PATH] = {};
    GetWindowsDirectoryA(directory, MAX_PATH);
    WrittenFiles files{std::string(directory) + "\\same_steps.dll",
                       std::string(directory) + "\\same_steps.she"};
    writeFile(files.library, sameStepsLibrary,
              static_cast<std::size_t>(sameStepsLibraryEnd - sameStepsLibrary));
    writeFile(files.second, skinSized, sizeof skinSized);
    return files;
}

// The library bound as Wavoro binds its engine, then called with the second file's path.
void bindAndCall(const std::string& directory, const WrittenFiles& files) {
    HMODULE library = wavoro::loadWrittenLibrary(wavoro::hasAdministratorRights(), files.library,
                                                 "same_steps.dll", directory);
    const auto function = wavoro::findFunction<wavoro::skin_export::Function>(
        library, wavoro::skin_export::functionName);
    if (function != nullptr) {
        function(files.second.c_str(), "");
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
    const std::string directory = wavoro::directoryOf(wavoro::ownProgramPath());
    SetCurrentDirectoryA(directory.c_str());
    wavoro::trace::mark("program directory made current");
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
    const std::string title(form::windowTitle);
    HWND window = CreateWindowExA(0, "SameStepsWindow", title.c_str(),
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
    const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    wavoro::trace::mark("window icons made and set");

    for (const Child& c : children) {
        const std::string text(c.text);
        HWND child =
            CreateWindowExA(c.exStyle, c.systemClass != nullptr ? c.systemClass : "SameStepsChild",
                            text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | c.style, c.left, c.top,
                            c.width, c.height, window, nullptr, instance, nullptr);
        (void)wavoro::setWindowSubclass(child, subclass, 1, 0);
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (c.systemClass != nullptr && std::string_view(c.systemClass) == "EDIT") {
            setUpEdit(child, font, c);
        }
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ShowWindow(child, SW_SHOWNA);
    }
    wavoro::trace::mark("controls created, subclassed and shown inside the hidden window");

    // The turn, under a name of this program's own, taken and given back as Wavoro takes it.
    const wavoro::KernelHandle turn(CreateMutexA(nullptr, FALSE, "Global\\SameSteps.StartTurn"));
    const bool inTurn =
        turn.valid() && WaitForSingleObject(turn.get(), wavoro::startTurnWait) == WAIT_OBJECT_0;
    bindAndCall(directory, writeFiles());
    if (inTurn) {
        ReleaseMutex(turn.get());
    }
    wavoro::trace::mark("library bound and called");

    ShowWindow(window, show);
    wavoro::trace::mark("window shown");
    const int code = wavoro::yardstick::runMessageLoop();
    OleUninitialize();
    return code;
}
