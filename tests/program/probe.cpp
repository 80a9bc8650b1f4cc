// A helper of the end-to-end tests, run under wine beside the program: it reads a message box
// the way a user sees it, holds files open as another program would, and reports whether a
// file can be written. Texts are printed as hex of their code page 936 bytes.
//
//   probe box SECONDS        waits for an error box, prints what it shows and closes it:
//                            "caption HEX", "text HEX", "main_window_visible 0|1",
//                            "library_loaded 0|1" (jedata.dll in the box's process)
//   probe hold SECONDS FILE...  opens the files for reading, sharing only reading, and keeps
//                            them open for SECONDS; prints "held" once they are open
//   probe midwrite SECONDS SOURCE TARGET  does what a copy of the program does in the middle of
//                            writing its skin engine: takes the copies' turn, writes the first
//                            half of SOURCE into TARGET (create-always, not shared), prints
//                            "writing", holds it so for SECONDS, then writes the rest, closes it,
//                            gives the turn back and prints "written"
//   probe writable FILE      prints "writable" or "locked"
//   probe windows COUNT SECONDS  waits until COUNT main windows are visible; prints
//                            "windows N", "library_loaded 0|1" (jedata.dll in the
//                            process of the first one) and "library_path PATH" (the file
//                            it was loaded from, "-" when none)
//   probe close              sends WM_CLOSE, as the close button does, to every visible main
//                            window; prints "closed N"
//   probe desktop SECONDS    keeps the desktop in use for SECONDS with a hidden window of its
//                            own; prints "desktop" once the window is made
//   probe launch PROGRAM [MS]  starts PROGRAM ("cannot start ERROR" when it cannot), prints
//                            "visible_ms T", the time from the start until a top-level
//                            window of its first thread is visible; with MS, waits that
//                            long and prints "working_set B" and "private_bytes B" of the
//                            program; then closes that window and waits for the program to
//                            end
//   probe launch PROGRAM MS held  the same, but once the memory is printed it prints "held"
//                            and waits for a line on its input before closing the window:
//                            meanwhile the caller may look at the program from outside
#include "common/owned_handle.h"
#include "platform/start_turn.h"
#include "tests/support/message_box.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace test = wavoro::test;

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

// The text of another program's window as the system keeps it; unlike asking for its length,
// this sends the window no message, so it works while that program is busy.
std::string windowText(HWND window) {
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The visible top-level windows whose title starts with "Wavoro".
std::vector<HWND> visibleMainWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM result) CALLBACK -> BOOL {
            if (IsWindowVisible(window) && windowText(window).rfind("Wavoro", 0) == 0) {
                reinterpret_cast<std::vector<HWND>*>(result)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The file a module of that name was loaded from in the process, or "" when it has none. The
// module list is read from the process's own memory, where the loader changes it while a
// library is loaded or released: it is read once the process has settled, waiting for input
// with none pending, so that no library is coming or going meanwhile.
std::string processModulePath(DWORD processId, const char* name) {
    const wavoro::KernelHandle owner(
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    const HANDLE process = owner.get();
    if (process == nullptr) {
        return "";
    }
    WaitForInputIdle(process, 15000);
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    std::string found;
    if (EnumProcessModulesEx(process, modules.data(),
                             static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed,
                             LIST_MODULES_ALL)) {
        const std::size_t count = needed / sizeof(HMODULE);
        for (std::size_t i = 0; i < count && i < modules.size(); ++i) {
            char base[MAX_PATH] = {};
            GetModuleBaseNameA(process, modules[i], base, MAX_PATH);
            if (lstrcmpiA(base, name) == 0) {
                char path[MAX_PATH] = {};
                GetModuleFileNameExA(process, modules[i], path, MAX_PATH);
                found = path;
            }
        }
    }
    return found;
}

bool processHasModule(DWORD processId, const char* name) {
    return !processModulePath(processId, name).empty();
}

int waitSeconds(const char* text) {
    return std::atoi(text) * 10;
}

int box(int tenths) {
    for (int i = 0; i < tenths; ++i) {
        if (HWND found = test::findMessageBox()) {
            Sleep(300); // let the box finish drawing its controls
            DWORD processId = 0;
            GetWindowThreadProcessId(found, &processId);
            const test::MessageBoxContents contents = test::readMessageBox(found);
            std::printf("caption %s\n", hex(contents.caption).c_str());
            std::printf("text %s\n", hex(contents.text).c_str());
            std::printf("main_window_visible %d\n", visibleMainWindows().empty() ? 0 : 1);
            std::printf("library_loaded %d\n", processHasModule(processId, "jedata.dll") ? 1 : 0);
            std::fflush(stdout);
            test::answerMessageBox(found);
            return 0;
        }
        Sleep(100);
    }
    std::printf("no box\n");
    return 1;
}

int hold(int tenths, int count, char** files) {
    std::vector<wavoro::KernelHandle> handles;
    for (int i = 0; i < count; ++i) {
        wavoro::KernelHandle h(CreateFileA(files[i], GENERIC_READ, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.valid()) {
            std::printf("cannot open %s\n", files[i]);
            return 1;
        }
        handles.push_back(std::move(h));
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(tenths) * 100);
    return 0;
}

int writeMidway(int tenths, const char* source, const char* target) {
    const wavoro::KernelHandle turn(CreateMutexA(nullptr, FALSE, wavoro::startTurnName));
    if (!turn.valid() || WaitForSingleObject(turn.get(), 30000) != WAIT_OBJECT_0) {
        std::printf("no turn %lu\n", GetLastError());
        return 1;
    }
    std::vector<char> bytes;
    {
        const wavoro::KernelHandle in(CreateFileA(source, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD size = in.valid() ? GetFileSize(in.get(), nullptr) : 0;
        bytes.resize(size);
        DWORD read = 0;
        if (size == 0 || !ReadFile(in.get(), bytes.data(), size, &read, nullptr) || read != size) {
            std::printf("cannot read %s\n", source);
            return 1;
        }
    }
    bool done = false;
    {
        const wavoro::KernelHandle out(CreateFileA(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        const DWORD half = static_cast<DWORD>(bytes.size() / 2);
        DWORD written = 0;
        if (!out.valid() || !WriteFile(out.get(), bytes.data(), half, &written, nullptr)) {
            std::printf("cannot write %s\n", target);
            return 1;
        }
        std::printf("writing\n");
        std::fflush(stdout);
        Sleep(static_cast<DWORD>(tenths) * 100);
        const DWORD rest = static_cast<DWORD>(bytes.size()) - half;
        done = WriteFile(out.get(), bytes.data() + half, rest, &written, nullptr) != FALSE;
    }
    ReleaseMutex(turn.get());
    std::printf(done ? "written\n" : "cannot write the rest\n");
    return done ? 0 : 1;
}

// wine ends its desktop (and the explorer.exe that draws it) a second after the last program on
// it has ended, and starts it again for the next one. Windows keeps its desktop for the whole
// session, so programs timed one after another should find it there each time: this one stays.
int keepDesktop(int tenths) {
    const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) {
        std::printf("no window %lu\n", GetLastError());
        return 1;
    }
    std::printf("desktop\n");
    std::fflush(stdout);
    // Messages are answered meanwhile: a program that sends one to every window must not wait.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(tenths) * 100;
    for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
    }
    DestroyWindow(window);
    return 0;
}

int closeMainWindows() {
    const auto windows = visibleMainWindows();
    for (HWND window : windows) {
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    std::printf("closed %u\n", static_cast<unsigned>(windows.size()));
    return 0;
}

int writable(const char* file) {
    const wavoro::KernelHandle h(CreateFileA(file, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
    std::printf("%s\n", h.valid() ? "writable" : "locked");
    return 0;
}

int windows(std::size_t count, int tenths) {
    // A deadline rather than a count of turns: on a slow machine each turn takes longer.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(tenths) * 100;
    while (GetTickCount64() < deadline) {
        const std::vector<HWND> found = visibleMainWindows();
        if (found.size() >= count) {
            DWORD processId = 0;
            GetWindowThreadProcessId(found.front(), &processId);
            const std::string library = processModulePath(processId, "jedata.dll");
            std::printf("windows %zu\n", found.size());
            std::printf("library_loaded %d\n", library.empty() ? 0 : 1);
            std::printf("library_path %s\n", library.empty() ? "-" : library.c_str());
            return 0;
        }
        Sleep(100);
    }
    std::printf("windows %zu\n", visibleMainWindows().size());
    return 1;
}

// The first visible top-level window of the thread, or none. Asking for the thread's windows
// alone keeps each look cheap: the probe looks every millisecond while the program starts, and
// under wine every question about another program's window is a request to the server that the
// starting program waits behind.
HWND visibleWindowOfThread(DWORD threadId) {
    HWND found = nullptr;
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM result) CALLBACK -> BOOL {
            if (!IsWindowVisible(window)) {
                return TRUE;
            }
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

int launch(char* program, int lingerMs, bool held) {
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, program, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::printf("cannot start %lu\n", GetLastError());
        return 1;
    }
    const wavoro::KernelHandle child(process.hProcess);
    const wavoro::KernelHandle childThread(process.hThread);
    HWND window = nullptr;
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (window == nullptr && GetTickCount64() < deadline) {
        window = visibleWindowOfThread(process.dwThreadId);
        if (window == nullptr) {
            Sleep(1);
        }
    }
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    int result = 1;
    if (window != nullptr) {
        std::printf("visible_ms %.2f\n", static_cast<double>(now.QuadPart - start.QuadPart) *
                                             1000.0 / static_cast<double>(frequency.QuadPart));
        // At once, for a caller that reads the pipe while the program runs on.
        std::fflush(stdout);
        if (lingerMs >= 0) {
            Sleep(static_cast<DWORD>(lingerMs));
            PROCESS_MEMORY_COUNTERS_EX memory{};
            memory.cb = sizeof memory;
            if (GetProcessMemoryInfo(process.hProcess,
                                     reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                                     sizeof memory)) {
                std::printf("working_set %zu\n", static_cast<std::size_t>(memory.WorkingSetSize));
                // wine fills only the older field, which Windows keeps equal to PrivateUsage
                const SIZE_T privateBytes =
                    memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
                std::printf("private_bytes %zu\n", static_cast<std::size_t>(privateBytes));
            }
            if (held) {
                std::printf("held\n");
                std::fflush(stdout);
                char line[16];
                std::fgets(line, sizeof line, stdin);
            }
        }
        PostMessageA(window, WM_CLOSE, 0, 0);
        result = 0;
    } else {
        std::printf("no window\n");
        TerminateProcess(process.hProcess, 1);
    }
    WaitForSingleObject(process.hProcess, 30000);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "close") {
        return closeMainWindows();
    }
    if (command == "box" && argc > 2) {
        return box(waitSeconds(argv[2]));
    }
    if (command == "hold" && argc > 3) {
        return hold(waitSeconds(argv[2]), argc - 3, argv + 3);
    }
    if (command == "midwrite" && argc > 4) {
        return writeMidway(waitSeconds(argv[2]), argv[3], argv[4]);
    }
    if (command == "writable" && argc > 2) {
        return writable(argv[2]);
    }
    if (command == "windows" && argc > 3) {
        return windows(static_cast<std::size_t>(std::atoi(argv[2])), waitSeconds(argv[3]));
    }
    if (command == "desktop" && argc > 2) {
        return keepDesktop(waitSeconds(argv[2]));
    }
    if (command == "launch" && argc > 2) {
        const bool held = argc > 4 && std::string_view(argv[4]) == "held";
        return launch(argv[2], argc > 3 ? std::atoi(argv[3]) : -1, held);
    }
    std::fprintf(stderr,
                 "usage: probe box|hold|midwrite|writable|windows|close|desktop|launch ...\n");
    return 2;
}
