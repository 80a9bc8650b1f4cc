// The built program with a netsh that fails: a copy of wavoro.exe in a directory of its own, and
// the stand-in netsh.exe (netsh_recorder.cpp) in the system directory, whose exit code and
// running time the test chooses through netsh-exit.txt beside it. Each failing command is reported
// in one box after the click, the window stays as the click left it, boxes come one at a time, and
// the program still ends at once with 0 while a netsh runs.
#include "platform/process_watch.h"
#include "tests/program/program_run.h"
#include "tests/support/process_usage.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace wavoro {
namespace {

using namespace test;

// The box of a failed netsh command, as the test reads it: caption|text.
std::string failureBox(const std::string& action, const std::string& code) {
    return "信息：|netsh 未能" + action + "（错误代码 " + code +
           "）。\r\n请以管理员身份运行本程序，并确认无线网卡支持承载网络。";
}

// What the next netsh started reads of how to end (netsh_recorder.cpp).
void writeNetshExit(const std::string& line) {
    const KernelHandle file(CreateFileA(netshFile("netsh-exit.txt").c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

// How the next netsh started ends: with `code` at once.
void netshEnds(unsigned long code) {
    writeNetshExit(std::to_string(code));
}

// A netsh that runs until the test lets it end: the next netsh started waits for this cue, an
// event of the test's, and ends with `code` once it is given (at the latest when the cue goes).
class NetshCue {
public:
    explicit NetshCue(unsigned long code)
        : name_("wavoro-netsh-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++made)),
          event_(CreateEventA(nullptr, TRUE, FALSE, name_.c_str())) {
        writeNetshExit(std::to_string(code) + " until " + name_);
    }
    ~NetshCue() { end(); }
    NetshCue(const NetshCue&) = delete;
    NetshCue& operator=(const NetshCue&) = delete;

    void end() const { SetEvent(event_.get()); }

private:
    static inline int made = 0;
    std::string name_;
    KernelHandle event_;
};

// The command lines of a record file of the stand-in, each ended by a zero byte.
std::size_t records(const char* name) {
    std::size_t count = 0;
    for (const unsigned char b : readFile(netshFile(name))) {
        count += b == 0 ? 1 : 0;
    }
    return count;
}
bool waitForStarted(std::size_t count, int milliseconds = 20000) {
    return waitUntil([count] { return records("netsh-commands.bin") >= count; }, milliseconds);
}
bool waitForEnded(std::size_t count, int milliseconds = 20000) {
    return waitUntil([count] { return records("netsh-ended.bin") >= count; }, milliseconds);
}

struct BoxCount {
    DWORD processId;
    int count;
};

BOOL CALLBACK countBox(HWND window, LPARAM param) {
    auto& boxes = *reinterpret_cast<BoxCount*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char cls[16] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (owner == boxes.processId && IsWindowVisible(window) && std::string(cls) == "#32770") {
        ++boxes.count;
    }
    return TRUE;
}

// Before the program starts, the record of ended commands is cleared and netsh set to end at
// once with 0; after it has gone, a netsh left running by the test ends before the next test
// starts its own.
struct NetshRecords {
    NetshRecords() {
        DeleteFileA(netshFile("netsh-ended.bin").c_str());
        netshEnds(0);
    }
    ~NetshRecords() { waitForEnded(records("netsh-commands.bin"), 20000); }
    NetshRecords(const NetshRecords&) = delete;
    NetshRecords& operator=(const NetshRecords&) = delete;
};

// One run of the program with the stand-in netsh set up as above.
class NetshRun : NetshRecords, public Program {
public:
    // The program's visible message boxes.
    [[nodiscard]] int boxes() const {
        BoxCount count{processId(), 0};
        EnumWindows(countBox, reinterpret_cast<LPARAM>(&count));
        return count.count;
    }
    [[nodiscard]] HWND waitForBox(int milliseconds = 20000) const {
        return waitForMessageBox(milliseconds);
    }
    // caption|text of the box the program shows, answered with OK; "(no box)" if none comes.
    std::string answerBox(int milliseconds = 20000) const { return answerMessageBox(milliseconds); }
    // Clicks the wifi button; whether the netsh it runs, ending as netsh-exit.txt says, has
    // started.
    bool clickWifi() const {
        const std::size_t started = records("netsh-commands.bin");
        click(wifiButton);
        return waitForStarted(started + 1);
    }
    // The same with that netsh set to end with `code` at once.
    bool clickWifiEndingWith(unsigned long code) const {
        netshEnds(code);
        return clickWifi();
    }
    // Closes the window, as its close button does; the program's exit code.
    DWORD close(int milliseconds = 10000) const {
        PostMessageA(window(), WM_CLOSE, 0, 0);
        return waitForExit(milliseconds);
    }
};

// Each test: a run of the program, its window up.
struct NetshFailure : check::Fixture {
    NetshRun app;

    void SetUp() override { ASSERT_TRUE(app.windowShown()); }
};

// Create, start, stop and close, each with a netsh that fails: after each click one box names
// the command and the exit code, as an unsigned number, with OK only, no icon and no owner, the
// window disabled behind it; the window shows what the click made of it.
TEST_F(NetshFailure, EachFailingCommandGivesItsBoxAfterTheClick) {
    app.type(nameEdit, "HomeNet8");
    app.type(passwordEdit, "secret-key");

    netshEnds(1);
    app.click(createButton);
    HWND box = app.waitForBox();
    ASSERT_TRUE(box != nullptr);
    const MessageBoxContents contents = readMessageBox(box);
    EXPECT_FALSE(contents.cancel);
    EXPECT_FALSE(contents.icon);
    EXPECT_TRUE(GetWindow(box, GW_OWNER) == nullptr);
    EXPECT_FALSE(IsWindowEnabled(app.window())) << "task-modal";
    EXPECT_EQ(contents.text.find("secret-key"), std::string::npos);
    EXPECT_EQ(app.answerBox(), failureBox("创建无线热点", "1"));
    EXPECT_EQ(app.text(createButton), closeCaption);
    EXPECT_EQ(app.text(nameLabel), "您已创建HomeNet8无线热点");
    EXPECT_EQ(app.text(passwordLabel), "热点密码为：secret-key");
    EXPECT_FALSE(app.visible(nameEdit));
    EXPECT_EQ(app.text(wifiButton), "启动WIFI");
    EXPECT_TRUE(app.enabled(wifiButton));
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(app.window()) != FALSE; }));

    netshEnds(0xC0000005);
    app.click(wifiButton);
    EXPECT_EQ(app.answerBox(), failureBox("启动无线热点", "3221225477"));
    EXPECT_EQ(app.text(wifiButton), "停止");

    netshEnds(0xFFFFFFFF);
    app.click(wifiButton);
    EXPECT_EQ(app.answerBox(), failureBox("停止无线热点", "4294967295"));
    EXPECT_EQ(app.text(wifiButton), "启动");

    netshEnds(2);
    app.click(createButton);
    EXPECT_EQ(app.answerBox(), failureBox("关闭无线热点", "2"));
    EXPECT_EQ(app.text(createButton), createCaption);
    EXPECT_EQ(app.text(nameLabel), "无线热点已关闭！");
    EXPECT_EQ(app.text(wifiButton), "停止WIFI");
    EXPECT_FALSE(app.enabled(wifiButton));

    EXPECT_EQ(app.answerBox(500), "(no box)");
    EXPECT_EQ(records("netsh-ended.bin"), 4u);
    EXPECT_EQ(app.close(), 0u);
}

TEST_F(NetshFailure, ExitCodeZeroGivesNoBox) {
    app.type(nameEdit, "HomeNet8");
    app.type(passwordEdit, "12345678");
    app.click(createButton);
    ASSERT_TRUE(app.waitForText(createButton, closeCaption));
    app.click(wifiButton);
    ASSERT_TRUE(app.waitForText(wifiButton, "停止"));
    app.click(wifiButton);
    ASSERT_TRUE(app.waitForText(wifiButton, "启动"));
    app.click(createButton);
    ASSERT_TRUE(app.waitForText(createButton, createCaption));
    EXPECT_TRUE(waitForEnded(4));
    EXPECT_EQ(app.answerBox(1000), "(no box)");
    EXPECT_EQ(app.close(), 0u);
}

// Start and then stop, quickly, both failing; stop ends first. Its box comes first, and while it
// is open the end of start waits: one box at a time, in the order the processes ended.
TEST_F(NetshFailure, TwoQuickFailingClicksGiveTwoBoxesOneAfterTheOther) {
    const NetshCue start(5);
    ASSERT_TRUE(app.clickWifi());
    ASSERT_TRUE(app.clickWifiEndingWith(6));
    EXPECT_TRUE(app.waitForText(wifiButton, "启动"));

    HWND first = app.waitForBox();
    ASSERT_TRUE(first != nullptr);
    const MessageBoxContents contents = readMessageBox(first);
    EXPECT_EQ(contents.caption + "|" + contents.text, failureBox("停止无线热点", "6"));
    start.end();
    ASSERT_TRUE(waitForEnded(2));
    Sleep(500);
    EXPECT_EQ(app.boxes(), 1) << "the second waits for the first";
    EXPECT_EQ(app.answerBox(), failureBox("停止无线热点", "6"));
    EXPECT_EQ(app.answerBox(), failureBox("启动无线热点", "5"));
    EXPECT_EQ(app.answerBox(500), "(no box)");
    EXPECT_EQ(app.text(wifiButton), "启动");
    EXPECT_EQ(app.close(), 0u);
}

// A failing start that ends while the short-name box is open: its report comes after that box.
TEST_F(NetshFailure, FailureDuringTheShortNameBoxIsShownAfterIt) {
    const NetshCue start(7);
    ASSERT_TRUE(app.clickWifi());
    app.type(nameEdit, "short");
    app.type(passwordEdit, "12345678");
    app.click(createButton);
    HWND box = app.waitForBox();
    ASSERT_TRUE(box != nullptr);
    ASSERT_EQ(records("netsh-ended.bin"), 0u) << "netsh must end while the box is open";
    start.end();
    ASSERT_TRUE(waitForEnded(1));
    Sleep(500);
    EXPECT_EQ(app.boxes(), 1);
    EXPECT_EQ(app.answerBox(), "信息：|名称不长度不能小于8位，请重新输入！");
    EXPECT_EQ(app.answerBox(), failureBox("启动无线热点", "7"));
    EXPECT_EQ(app.answerBox(500), "(no box)");
    EXPECT_EQ(app.text(nameEdit), "");
    EXPECT_EQ(app.text(createButton), createCaption);
    EXPECT_EQ(app.text(wifiButton), "停止");
    EXPECT_EQ(app.close(), 0u);
}

// A message that says a process has ended while netsh still runs, whatever its wParam, shows
// nothing and leaves netsh watched: when netsh does end, failing, its own report comes, once.
TEST_F(NetshFailure, AnEndMessageWhileNetshRunsShowsNothing) {
    const NetshCue start(9);
    ASSERT_TRUE(app.clickWifi());
    for (const WPARAM number : {1u, 2u, 0u}) {
        PostMessageA(app.window(), processEndedMessage, number, 0);
    }
    // Posted after them, a character typed into the name field shows once they have been handled.
    PostMessageA(app.control(nameEdit), WM_CHAR, 'x', 0);
    ASSERT_TRUE(app.waitForText(nameEdit, "x"));
    const std::string early = app.answerBox(1000);
    EXPECT_EQ(early, "(no box)");
    ASSERT_EQ(records("netsh-ended.bin"), 0u) << "netsh must still run";
    start.end();
    const std::string report = app.answerBox(20000);
    EXPECT_EQ(report, failureBox("启动无线热点", "9"));
    EXPECT_EQ(records("netsh-ended.bin"), 1u);
    EXPECT_EQ(app.answerBox(500), "(no box)");
    EXPECT_EQ(app.close(), 0u);
}

// Closing the window while a netsh still runs: the program ends at once with 0, and netsh goes
// on to its own end.
TEST_F(NetshFailure, ClosingWhileASlowNetshRunsEndsWithZero) {
    const NetshCue start(1);
    ASSERT_TRUE(app.clickWifi());
    ASSERT_TRUE(app.waitForText(wifiButton, "停止"));
    EXPECT_EQ(app.close(6000), 0u);
    EXPECT_EQ(records("netsh-ended.bin"), 0u) << "netsh still running";
    start.end();
    EXPECT_TRUE(waitForEnded(1, 20000));
}

// The soak's bounds. Sixty cycles are 120 commands, each one process watched and, when failing, a
// box: enough that a handle, a thread or a small block left behind per command stands well
// above the noise of the system's own (the thread pool's workers, wine's caches), and short
// enough to run in a minute or two even in the emulated PC.
constexpr int soakCycles = 60;
// What the system itself may add over the cycles: a few handles and pool workers of its own.
constexpr DWORD handlesAllowedToGrow = 10;
constexpr DWORD threadsAllowedToGrow = 4;
// Private memory allowed to grow besides those workers' stacks, for the heap caches of the
// system's libraries: 120 commands that each kept 9 KiB would pass it.
constexpr std::uint64_t bytesAllowedToGrow = 1u << 20;

// 60 create/close cycles with netsh failing, then 60 with it succeeding: the program's handles,
// threads and private memory stay flat, but for the workers of the system's thread pool, which
// come and go on their own. Measured after a first cycle of each kind, which loads what a box and
// a process start need once.
TEST_F(NetshFailure, SixtyCyclesLeaveHandlesAndMemoryFlat) {
    app.type(nameEdit, "HomeNet8");
    app.type(passwordEdit, "12345678");
    std::size_t commands = 0;
    const auto cycle = [&](bool failing) {
        for (const std::string& caption : {closeCaption, createCaption}) {
            app.click(createButton);
            ++commands;
            if (failing) {
                // Create when the button is to show close afterwards, close otherwise.
                const std::string action = caption == closeCaption ? createCaption : closeCaption;
                const std::string box = app.answerBox();
                if (box != failureBox(action, "1")) {
                    ADD_FAILURE() << "command " << commands << ": " << box << "; netsh started "
                                  << records("netsh-commands.bin") << " times";
                    return false;
                }
            }
            const bool captionShown = app.waitForText(createButton, caption);
            if (!captionShown || !waitForEnded(commands)) {
                ADD_FAILURE() << "command " << commands << ": "
                              << (captionShown ? "netsh did not end" : "the caption did not come")
                              << "; netsh started " << records("netsh-commands.bin")
                              << " times and ended " << records("netsh-ended.bin")
                              << " times; the button shows \"" << app.text(createButton) << "\", "
                              << (failing ? "failing" : "succeeding") << " netsh, " << app.boxes()
                              << " box(es) open";
                return false;
            }
        }
        return true;
    };
    const std::uint64_t perThread = threadMemory();
    for (const bool failing : {true, false}) {
        netshEnds(failing ? 1 : 0);
        ASSERT_TRUE(cycle(failing));
        const DWORD handlesBefore = openHandles(app.process());
        const std::uint64_t bytesBefore = privateBytes(app.process());
        const DWORD threadsBefore = threadCount(app.processId());
        for (int i = 0; i < soakCycles; ++i) {
            ASSERT_TRUE(cycle(failing));
        }
        const DWORD handlesAfter = openHandles(app.process());
        const std::uint64_t bytesAfter = privateBytes(app.process());
        const DWORD threadsAfter = threadCount(app.processId());
        std::printf("netsh %s: handles %lu -> %lu, private bytes %llu -> %llu, threads %lu -> %lu "
                    "(a thread %llu bytes)\n",
                    failing ? "failing" : "succeeding", handlesBefore, handlesAfter,
                    static_cast<unsigned long long>(bytesBefore),
                    static_cast<unsigned long long>(bytesAfter), threadsBefore, threadsAfter,
                    static_cast<unsigned long long>(perThread));
        EXPECT_GT(handlesBefore, 0u);
        EXPECT_LT(handlesAfter, handlesBefore + handlesAllowedToGrow)
            << "a handle left behind per command would be 120";
        EXPECT_LT(threadsAfter, threadsBefore + threadsAllowedToGrow)
            << "a thread per command would be 120";
        // The thread pool that hears of the ends may have let a worker go, or taken one on, in
        // between: the memory of one worker more than it now has is allowed for.
        const std::uint64_t workers =
            threadsAfter > threadsBefore ? threadsAfter - threadsBefore : 0;
        EXPECT_LT(bytesAfter, bytesBefore + bytesAllowedToGrow + (workers + 1) * perThread);
    }
    EXPECT_EQ(app.close(), 0u);
}

} // namespace
} // namespace wavoro

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
