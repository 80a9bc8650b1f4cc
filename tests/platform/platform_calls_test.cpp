// What the platform hands Windows: how a command's process is started (seen from the process
// itself, a windowed helper program), what the shell is asked to open (through a recording
// stand-in of ShellExecuteA), and the skin library's release at the end of the program.
#include "common/owned_handle.h"
#include "platform/shell_functions.h"
#include "platform/windows_platform.h"

#include "tests/support/win_check.h"
#include "tests/support/win_support.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace wavoro {
namespace {

using namespace test;

std::string scratch(const char* name) {
    return scratchFile("wavoro-calls-", name);
}

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A command line that runs the helper program (command_child.cpp, beside this program) through
// runCommandLine.
std::string childCommand(const std::string& arguments) {
    return systemDirectoryCommand(programDirectory() + "\\command_child.exe",
                                  "wavoro_command_child", arguments);
}

// A platform that watches the commands it starts, so that their ends can be taken: its window
// only receives messages, and nobody dispatches them.
class WatchingPlatform {
public:
    WatchingPlatform()
        : window_(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr)) {
        platform_.setProcessEndWindow(window_);
    }
    ~WatchingPlatform() {
        platform_.endOfProgramCleanUp();
        DestroyWindow(window_);
    }
    WatchingPlatform(const WatchingPlatform&) = delete;
    WatchingPlatform& operator=(const WatchingPlatform&) = delete;

    WindowsPlatform* operator->() { return &platform_; }

    // The exit code of the one command started, once it has ended; none if it has not in time.
    std::optional<std::uint32_t> exitCode(int milliseconds = 20000) {
        std::optional<CommandEnd> end;
        waitUntil([&] { return (end = platform_.takeCommandEnd()).has_value(); }, milliseconds);
        return end ? std::optional<std::uint32_t>(end->exitCode) : std::nullopt;
    }

private:
    WindowsPlatform platform_;
    HWND window_;
};

// The helper's report of how it was started, once it has written it and ended.
std::string childReport(const std::string& path) {
    const std::string text = waitForFileText(path);
    DeleteFileA(path.c_str());
    return text;
}

// The command's process is started with a normal window (STARTF_USESHOWWINDOW, SW_SHOWNORMAL),
// no creation flags (normal priority) and none of the program's handles: an event the program
// made inheritable does not reach it. The same helper started with inheritance does signal the
// event, so the check can tell.
TEST(WindowsPlatform, ACommandStartsWithANormalWindowAndNoInheritedHandles) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const KernelHandle event(CreateEventA(&inheritable, TRUE, FALSE, nullptr));
    ASSERT_TRUE(event.valid());
    const std::string report = scratch("report.txt");
    const std::string arguments = "--report \"" + report + "\" " +
                                  std::to_string(reinterpret_cast<std::uintptr_t>(event.get()));

    WatchingPlatform platform;
    ASSERT_TRUE(platform->runCommandLine(childCommand(arguments), 1));
    const std::string started = childReport(report);
    EXPECT_EQ(started, "show: 1,1 priority: 32");
    EXPECT_EQ(platform.exitCode(), std::optional<std::uint32_t>(0));
    EXPECT_EQ(WaitForSingleObject(event.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the helper reached the program's handle";

    // The control: started by hand with inheritance, the helper holds the event and signals it.
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    std::string command = childCommand(arguments);
    const std::string program = std::string(system) + "\\wavoro_command_child.exe";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               nullptr, &startup, &info));
    const KernelHandle process(info.hProcess);
    const KernelHandle thread(info.hThread);
    EXPECT_EQ(WaitForSingleObject(process.get(), 20000), static_cast<DWORD>(WAIT_OBJECT_0));
    const std::string startedByHand = childReport(report);
    EXPECT_EQ(startedByHand.substr(0, 7), "show: 0") << "no STARTF_USESHOWWINDOW";
    EXPECT_EQ(WaitForSingleObject(event.get(), 0), static_cast<DWORD>(WAIT_OBJECT_0))
        << "an inherited handle would have been seen";
}

// The idle helper's marker, which holds the number of the helper's thread; the thread is told to
// quit at the latest with the object, once the marker is there.
class IdleMarker {
public:
    explicit IdleMarker(const char* name) : path_(scratch(name)) { DeleteFileA(path_.c_str()); }
    ~IdleMarker() {
        quit();
        DeleteFileA(path_.c_str());
    }
    IdleMarker(const IdleMarker&) = delete;
    IdleMarker& operator=(const IdleMarker&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    void quit() {
        if (quit_) {
            return;
        }
        quit_ = true;
        const std::string thread = waitForFileText(path_);
        if (!thread.empty()) {
            PostThreadMessageA(static_cast<DWORD>(std::stoul(thread)), WM_QUIT, 0, 0);
        }
    }

private:
    std::string path_;
    bool quit_ = false;
};

// runCommandLine returns once the new process waits for its first message, or after a second at
// most: a windowed program that writes a marker and then waits for messages has written the
// marker by then, unless its start took the whole second (a loaded machine, the emulated PC).
// Either is the wait; a call that returned at once with no marker is none.
TEST(WindowsPlatform, ACommandIsIdleWhenRunCommandLineReturns) {
    IdleMarker marker("idle");
    WatchingPlatform platform;
    constexpr ULONGLONG idleWait = 1000; // what runCommandLine gives a command to be idle
    constexpr ULONGLONG tick = 50;       // the clock's step, and a timeout's, with room
    const ULONGLONG before = GetTickCount64();
    ASSERT_TRUE(platform->runCommandLine(childCommand("--idle \"" + marker.path() + "\""), 1));
    const ULONGLONG waited = GetTickCount64() - before;
    EXPECT_TRUE(exists(marker.path()) || waited + tick >= idleWait)
        << "runCommandLine returned after " << waited << " ms, before the process was idle";
    marker.quit();
    EXPECT_EQ(platform.exitCode(), std::optional<std::uint32_t>(0));
}

// A process that never asks for a message does not hold runCommandLine: it returns while the
// process still runs, and the process's end still comes back.
TEST(WindowsPlatform, ACommandThatIsNeverIdleDoesNotHoldTheCaller) {
    const std::string cueName = "wavoro-calls-busy-" + std::to_string(GetCurrentProcessId());
    const KernelHandle cue(CreateEventA(nullptr, TRUE, FALSE, cueName.c_str()));
    WatchingPlatform platform;
    const bool started = platform->runCommandLine(childCommand("--busy " + cueName + " 7"), 1);
    const bool running = !platform->takeCommandEnd().has_value();
    SetEvent(cue.get());
    EXPECT_TRUE(started);
    EXPECT_TRUE(running) << "runCommandLine waited for the end";
    EXPECT_EQ(platform.exitCode(), std::optional<std::uint32_t>(7));
}

// What the recording stand-in of ShellExecuteA was last given.
struct ShellCall {
    int calls = 0;
    HWND owner = nullptr;
    std::string verb;
    std::string file;
    bool parameters = false; // given at all
    bool directory = false;
    INT show = -1;
};

ShellCall& lastShellCall() {
    static ShellCall call;
    return call;
}

HINSTANCE WINAPI recordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                    LPCSTR directory, INT show) {
    ShellCall& call = lastShellCall();
    ++call.calls;
    call.owner = owner;
    call.verb = verb != nullptr ? verb : "(none)";
    call.file = file != nullptr ? file : "(none)";
    call.parameters = parameters != nullptr;
    call.directory = directory != nullptr;
    call.show = show;
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33)); // success: above 32
}

// The stand-in in place of the shell's function while the object lives.
class RecordingShell {
public:
    RecordingShell() : previous_(shellFunctions().execute) {
        shellFunctions().execute = recordShellExecute;
        lastShellCall() = {};
    }
    ~RecordingShell() { shellFunctions().execute = previous_; }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

private:
    decltype(&ShellExecuteA) previous_;
};

// The address is opened with the verb "open", a normal window, no parameters and no directory,
// owned by the top-level window titled "Microsoft Internet Explorer" if there is one; an empty
// address opens about:blank.
TEST(WindowsPlatform, AnAddressIsOpenedByTheShell) {
    struct Row {
        const char* what;
        const char* windowTitle; // a top-level window of this title while the address opens
        std::string address;
        const char* file;
        bool owned;
    };
    const Row table[] = {
        {"the browser's window", "Microsoft Internet Explorer", "about:home", "about:home", true},
        {"no window", nullptr, "about:home", "about:home", false},
        {"a window of another title", "Microsoft Internet Explorer 6", "C:\\readme.txt",
         "C:\\readme.txt", false},
        {"an empty address", "Microsoft Internet Explorer", "", "about:blank", true},
        {"an address cut at its zero", nullptr, std::string("\0about:home", 11), "about:blank",
         false},
    };
    for (const Row& row : table) {
        const RecordingShell shell;
        const HWND browser = row.windowTitle == nullptr
                                 ? nullptr
                                 : CreateWindowExA(0, "STATIC", row.windowTitle, WS_OVERLAPPED, 0,
                                                   0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        WindowsPlatform platform;
        platform.openWebAddress(row.address);
        const ShellCall& call = lastShellCall();
        EXPECT_EQ(call.calls, 1) << row.what;
        EXPECT_EQ(call.owner, row.owned ? browser : nullptr) << row.what;
        EXPECT_EQ(call.verb, "open") << row.what;
        EXPECT_EQ(call.file, row.file) << row.what;
        EXPECT_FALSE(call.parameters) << row.what;
        EXPECT_FALSE(call.directory) << row.what;
        EXPECT_EQ(call.show, SW_SHOWNORMAL) << row.what;
        if (browser != nullptr) {
            DestroyWindow(browser);
        }
    }
}

// The skin library, loaded by attachSkin (once, however often it is called), is released by the
// end-of-program clean-up, or by the platform's end without one. A library that does nothing
// stands in for the skin engine, beside this program, where the platform looks first.
TEST(WindowsPlatform, TheSkinLibraryIsReleasedAtTheEnd) {
    constexpr char library[] = "noop_skin.dll";
    for (const bool cleanUp : {true, false}) {
        const char* const way = cleanUp ? "clean-up" : "no clean-up";
        ASSERT_TRUE(GetModuleHandleA(library) == nullptr);
        {
            WindowsPlatform platform;
            platform.declareSkinFunction(library, "SkinH_AttachEx",
                                         programDirectory() + "\\" + library);
            platform.attachSkin("win8.she", "");
            platform.attachSkin("win8.she", "");
            EXPECT_TRUE(GetModuleHandleA(library) != nullptr) << way << ": attachSkin loads it";
            if (cleanUp) {
                platform.endOfProgramCleanUp();
                EXPECT_TRUE(GetModuleHandleA(library) == nullptr) << way;
            }
        }
        EXPECT_TRUE(GetModuleHandleA(library) == nullptr) << way << ": after the platform";
    }
}

} // namespace
} // namespace wavoro

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
