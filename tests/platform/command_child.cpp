// A windowed program that the platform's tests start as a command (runCommandLine), doing what
// its arguments say. Windowed, not a console program: the system waits for a console program to
// become idle not at all, for this one until it asks for its first message.
//   --report FILE HANDLE  writes how it was started to FILE ("show: F,S priority: P") and
//                         signals the event HANDLE, a value of the test's own, if that is an
//                         event it holds; ends at once
//   --idle MARKER         writes the number of its thread to MARKER, then waits for messages
//                         until it is told to quit
//   --busy CUE CODE       asks for no message (never idle) until the event named CUE is set,
//                         then ends with CODE
#include "common/owned_handle.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool writeFile(const char* path, const std::string& text) {
    const wavoro::KernelHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.valid() && WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()),
                                     &written, nullptr) != FALSE;
}

int report(const char* path, const char* handle) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    // Only an inherited handle can reach the test's event under that value.
    const auto value = static_cast<std::uintptr_t>(std::strtoull(handle, nullptr, 10));
    SetEvent(reinterpret_cast<HANDLE>(value));
    const std::string text = "show: " + std::to_string(startup.dwFlags & STARTF_USESHOWWINDOW) +
                             "," + std::to_string(startup.wShowWindow) +
                             " priority: " + std::to_string(GetPriorityClass(GetCurrentProcess()));
    return writeFile(path, text) ? 0 : 1;
}

int idle(const char* marker) {
    if (!writeFile(marker, std::to_string(GetCurrentThreadId()))) {
        return 1;
    }
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        DispatchMessageA(&message);
    }
    return 0;
}

int busy(const char* cue, const char* code) {
    const wavoro::KernelHandle event(OpenEventA(SYNCHRONIZE, FALSE, cue));
    if (!event.valid() || WaitForSingleObject(event.get(), 60000) != WAIT_OBJECT_0) {
        return 98;
    }
    return static_cast<int>(std::strtoul(code, nullptr, 10));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "--idle") {
        return idle(argv[2]);
    }
    if (argc != 4) {
        return 2;
    }
    if (mode == "--report") {
        return report(argv[2], argv[3]);
    }
    if (mode == "--busy") {
        return busy(argv[2], argv[3]);
    }
    return 2;
}
