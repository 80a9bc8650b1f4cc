// One run of the built program, driven from outside as a user would: a copy of wavoro.exe in a
// directory of its own, and in the system directory a netsh.exe that records every command line
// it is started with (netsh_recorder.cpp). Beside the program lies a second copy of that
// recorder, which the program must never run: it would record into the program's directory. The
// window is found by its title and its controls by child id; clicks, typing, message boxes, keys
// and screenshots go through it. And the fixture of the tests that start it, type into it, click,
// and end it.
#pragma once

#include "common/owned_handle.h"
#include "tests/support/message_box.h"
#include "tests/support/win_check.h"
#include "tests/support/win_support.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace wavoro::test {

inline constexpr char title[] = "Wavoro - Tesmin https://tesmin.example/wavoro";

// Child identifiers.
inline constexpr int footerLabel = 100;
inline constexpr int bannerPicture = 110;
inline constexpr int passwordEdit = 120;
inline constexpr int passwordLabel = 130;
inline constexpr int nameEdit = 140;
inline constexpr int nameLabel = 150;
inline constexpr int wifiButton = 160;
inline constexpr int createButton = 170;
inline constexpr int inputGroup = 180;

// Texts the window shows.
inline const std::string createCaption = "创建无线热点";
inline const std::string closeCaption = "关闭无线热点";

// Where the stand-in netsh is put for the program to run, and where it keeps its records: the
// system directory, as this process sees it (the program, built for the same target, sees the
// same one). The wine prefix of each test run is a fresh one.
inline std::string netshDirectory() {
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

// A file of the stand-in netsh: its records, or the file that tells it how to end.
inline std::string netshFile(const char* name) {
    return netshDirectory() + "\\" + name;
}

// The stand-in netsh in place of the system's own. The system's file is deleted first, not
// overwritten: a run's prefix shares its files with the cached base prefix (hard links), and
// overwriting would change the base for every later run.
inline void installNetsh(const std::string& recorder) {
    const std::string netsh = netshFile("netsh.exe");
    DeleteFileA(netsh.c_str());
    CopyFileA(recorder.c_str(), netsh.c_str(), FALSE);
}

// The recorder, as built beside the test. A 32-bit test on a 64-bit system takes the one built for
// 64 bits: the program starts it from its system directory as it starts the system's own, and
// where 32-bit programs are emulated it starts much sooner.
inline std::string netshRecorder() {
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    return programDirectory() + (wow64 ? "\\window_e2e\\netsh64.exe" : "\\window_e2e\\netsh.exe");
}

// The directory the program runs from, made at the first call: a copy of the program and of its
// failing-memory build, the recorder, a comctl32.dll and a jedata.dll that must never run or load
// there; and the recorder put in place of the system's netsh.
inline std::string preparedRunDirectory() {
    static const std::string directory = [] {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        std::string d = std::string(temp) + "wavoro-e2e-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(d.c_str(), nullptr);
        const std::string here = programDirectory();
        const std::string recorder = netshRecorder();
        CopyFileA((here + "\\wavoro.exe").c_str(), (d + "\\wavoro.exe").c_str(), FALSE);
        installNetsh(recorder);
        CopyFileA(recorder.c_str(), (d + "\\netsh.exe").c_str(), FALSE); // never to be run
        CopyFileA((here + "\\window_e2e\\wavoro_failing_memory.exe").c_str(),
                  (d + "\\wavoro_failing_memory.exe").c_str(), FALSE);
        CopyFileA((here + "\\window_e2e\\comctl32.dll").c_str(), (d + "\\comctl32.dll").c_str(),
                  FALSE); // never to be loaded
        CopyFileA((here + "\\window_e2e\\jedata.dll").c_str(), (d + "\\jedata.dll").c_str(),
                  FALSE); // never to be loaded with administrator rights
        return d;
    }();
    return directory;
}

// The mark the comctl32.dll put beside the program leaves when it is loaded. Wine runs these
// tests told to prefer a comctl32.dll that a search by name finds to its own, as Windows does
// with any library that is not one of its known ones (tests/program/CMakeLists.txt).
inline std::string plantedComctl32Mark() {
    return preparedRunDirectory() + "\\comctl32.dll.loaded";
}

// The same mark of the jedata.dll put beside the program.
inline std::string plantedSkinEngineMark() {
    return preparedRunDirectory() + "\\jedata.dll.loaded";
}

// One run of the program.
class Program {
public:
    // With a memory plan, the run is of the same program with a heap that fails as the plan
    // says (tests/support/failing_memory_block.h); `windowWait` is how long its window may take;
    // `arguments` follow the program's name on its command line.
    explicit Program(const char* memoryPlan = nullptr, int windowWait = 30000,
                     const char* arguments = nullptr) {
        DeleteFileA(commandLog().c_str());
        const char* program = memoryPlan != nullptr ? "wavoro_failing_memory.exe" : "wavoro.exe";
        std::string command = "\"" + preparedRunDirectory() + "\\" + program + "\"";
        if (arguments != nullptr) {
            command = command + " " + arguments;
        }
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        SetEnvironmentVariableA("WAVORO_TEST_MEMORY", memoryPlan);
        // Started from another directory: the program makes its own directory current.
        PROCESS_INFORMATION info{};
        started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  "C:\\", &startup, &info) != FALSE;
        SetEnvironmentVariableA("WAVORO_TEST_MEMORY", nullptr);
        process_.reset(info.hProcess);
        processThread_.reset(info.hThread);
        processId_ = info.dwProcessId;
        if (started_) {
            waitUntil(
                [this] {
                    window_ = findWindow();
                    return window_ != nullptr || findMessageBox(processId_) != nullptr;
                },
                windowWait);
            if (window_ != nullptr) {
                thread_ = GetWindowThreadProcessId(window_, nullptr);
                waitUntil([this] { return focus() != nullptr; }, 3000);
            }
        }
    }
    ~Program() {
        if (started_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.get(), 99);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] HWND window() const { return window_; }
    [[nodiscard]] HWND control(int id) const { return GetDlgItem(window_, id); }

    [[nodiscard]] std::string text(int id) const { return textOf(control(id)); }
    [[nodiscard]] std::size_t textLength(int id) const {
        DWORD_PTR length = 0;
        SendMessageTimeoutA(control(id), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 20000, &length);
        return length;
    }
    [[nodiscard]] bool visible(int id) const { return IsWindowVisible(control(id)) != FALSE; }
    [[nodiscard]] bool enabled(int id) const { return IsWindowEnabled(control(id)) != FALSE; }

    // Typing, as WM_SETTEXT does it. Messages sent to the program wait for it however busy it is
    // (up to a bound for a hang): with SMTO_ABORTIFHUNG a program kept busy for five seconds by a
    // loaded machine counts as hung, and the text typed would be lost.
    void type(int id, const std::string& text) const {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                            SMTO_NORMAL, 20000, &result);
    }

    // A click; the program handles it in its own time (a message box may stay open).
    void click(int id) const { PostMessageA(control(id), BM_CLICK, 0, 0); }

    // Waits until the control shows the text. Each wait here bounds a hang, and has room for a
    // machine slowed down by other tests beside this one.
    bool waitForText(int id, const std::string& expected, int milliseconds = 20000) const {
        return waitUntil([&] { return text(id) == expected; }, milliseconds);
    }

    // The message box the program shows, once it is there; nullptr when none comes.
    [[nodiscard]] HWND waitForMessageBox(int milliseconds = 20000) const {
        HWND box = nullptr;
        waitUntil([&] { return (box = findMessageBox(processId_)) != nullptr; }, milliseconds);
        return box;
    }

    // The message box the program shows, if any: its text, after which it is answered with OK.
    // A box that is still there after the answer is told apart, as the next box looked for
    // would otherwise be this one again.
    std::string answerMessageBox(int milliseconds = 20000) const {
        HWND box = waitForMessageBox(milliseconds);
        if (box == nullptr) {
            return "(no box)";
        }
        const MessageBoxContents contents = readMessageBox(box);
        test::answerMessageBox(box);
        const bool gone = waitUntil([&] { return !IsWindow(box); }, 20000);
        return (gone ? "" : "(box stayed open) ") + contents.caption + "|" + contents.text;
    }

    [[nodiscard]] HWND focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(thread_, &info)) {
            return nullptr;
        }
        return info.hwndFocus;
    }

    // Waits until the control has the focus: a key is handled in the program's own time.
    bool waitForFocus(HWND expected, int milliseconds = 5000) const {
        return waitUntil([&] { return focus() == expected; }, milliseconds);
    }

    // Exit code once the process has ended, or 259 (still active).
    DWORD waitForExit(int milliseconds = 10000) const {
        WaitForSingleObject(process_.get(), static_cast<DWORD>(milliseconds));
        DWORD code = 0;
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }

    // Whether its window showed within the wait at the start (not whether the process still runs).
    [[nodiscard]] bool windowShown() const { return window_ != nullptr; }
    [[nodiscard]] HANDLE process() const { return process_.get(); }
    [[nodiscard]] DWORD processId() const { return processId_; }

    static std::string commandLog() { return netshFile("netsh-commands.bin"); }

    // The command lines netsh was started with, in order.
    static std::vector<std::string> commands() {
        const auto bytes = readFile(commandLog());
        std::vector<std::string> lines;
        std::string current;
        for (unsigned char b : bytes) {
            if (b == 0) {
                lines.push_back(current);
                current.clear();
            } else {
                current.push_back(static_cast<char>(b));
            }
        }
        return lines;
    }

    static bool waitForCommands(std::size_t count, int milliseconds = 20000) {
        return waitUntil([count] { return commands().size() >= count; }, milliseconds);
    }

private:
    static std::string textOf(HWND hwnd) {
        char buffer[1024] = {};
        DWORD_PTR result = 0;
        SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
                            SMTO_NORMAL, 20000, &result);
        return buffer;
    }

    HWND findWindow() const { return findTopLevel(processId_, nullptr, title); }

    KernelHandle process_;
    KernelHandle processThread_;
    DWORD processId_ = 0;
    bool started_ = false;
    HWND window_ = nullptr;
    DWORD thread_ = 0;
};

// A press of a key, with the program's window in front.
inline void key(const Program& app, WORD vk, bool shift = false) {
    SetForegroundWindow(app.window());
    pressKey(vk, shift);
    Sleep(150);
}

inline ScreenShot shoot(const Program& app) {
    return ScreenShot(screenRect(app.window()));
}

// The window once the screen shows it as `painted` says, or after five seconds: a change of
// text is painted in the program's own time.
inline ScreenShot shootWhen(const Program& app,
                            const std::function<bool(const ScreenShot&)>& painted) {
    ScreenShot shot = shoot(app);
    waitUntil([&] {
        shot = shoot(app);
        return painted(shot);
    });
    return shot;
}

inline RECT clientArea(const Program& app, RECT r) {
    return clientToScreen(app.window(), r);
}

// What most tests begin and end with: the program started, its window up; a name and a password
// typed and createButton clicked; the end by Esc or by the close button, with exit code 0.
struct Wavoro : check::Fixture {
    Program app;

    void SetUp() override { ASSERT_TRUE(app.windowShown()); }

    void type(const std::string& name, const std::string& password) const {
        app.type(nameEdit, name);
        app.type(passwordEdit, password);
    }
    void create(const std::string& name, const std::string& password) const {
        type(name, password);
        app.click(createButton);
    }

    void endByEsc() const {
        key(app, VK_ESCAPE);
        EXPECT_EQ(app.waitForExit(), 0u) << "exit code after Esc";
    }
    void endByClose() const {
        PostMessageA(app.window(), WM_CLOSE, 0, 0);
        EXPECT_EQ(app.waitForExit(), 0u) << "exit code after closing";
    }
};

} // namespace wavoro::test
