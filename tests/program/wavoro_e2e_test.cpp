// The built program driven as a user would (program_run.h): what the window shows, the command
// lines netsh is started with, the message boxes and the exit code.
#include "tests/program/program_run.h"
#include "tests/support/process_usage.h"

#include <windows.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace wavoro {
namespace {

using namespace test;

TEST_F(Wavoro, WindowAndControlsAsBuilt) {
    const RECT outer = screenRect(app.window());
    if (GetSystemMetrics(SM_CXSCREEN) == 1024 && GetSystemMetrics(SM_CYSCREEN) == 768) {
        EXPECT_EQ(outer.left, 287);
        EXPECT_EQ(outer.top, 253);
    }
    EXPECT_EQ(outer.right - outer.left, 450);
    EXPECT_EQ(outer.bottom - outer.top, 262);

    struct Expected {
        int id;
        const char* cls; // nullptr: the program's own class
        RECT place;
        std::string text;
        bool enabled;
    };
    const Expected expected[] = {
        {footerLabel, nullptr, {8, 200, 208, 232}, "Tesmin 出品", false},
        {bannerPicture, nullptr, {0, 0, 450, 104}, "", true},
        {passwordEdit, "Edit", {144, 156, 414, 181}, "", true},
        {passwordLabel, nullptr, {45, 160, 136, 184}, "无线热点密码：", true},
        {nameEdit, "Edit", {143, 123, 413, 148}, "", true},
        {nameLabel, nullptr, {45, 120, 125, 152}, "无线热点名称：", true},
        {wifiButton, "Button", {342, 198, 438, 230}, "启动WIFI", true},
        {createButton, "Button", {232, 198, 336, 230}, createCaption, true},
        {inputGroup, "Button", {6, 104, 438, 192}, "", true},
    };
    for (const Expected& e : expected) {
        HWND hwnd = app.control(e.id);
        ASSERT_NE(hwnd, nullptr) << e.id;
        char cls[64] = {};
        GetClassNameA(hwnd, cls, sizeof cls);
        if (e.cls != nullptr) {
            EXPECT_STRCASEEQ(cls, e.cls) << e.id;
        }
        RECT r = screenRect(hwnd);
        MapWindowPoints(nullptr, app.window(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, e.place.left) << e.id;
        EXPECT_EQ(r.top, e.place.top) << e.id;
        EXPECT_EQ(r.right, e.place.right) << e.id;
        EXPECT_EQ(r.bottom, e.place.bottom) << e.id;
        EXPECT_EQ(app.text(e.id), e.text) << e.id;
        EXPECT_TRUE(app.visible(e.id)) << e.id;
        EXPECT_EQ(app.enabled(e.id), e.enabled) << e.id;
    }
    // Stacking: the form order, the footer on top (other children, if any, are not ours).
    std::vector<int> stacking;
    for (HWND c = GetWindow(app.window(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(c);
        if (id >= 100 && id <= 180 && id % 10 == 0) {
            stacking.push_back(id);
        }
    }
    EXPECT_EQ(stacking, (std::vector<int>{100, 110, 120, 130, 140, 150, 160, 170, 180}));
    EXPECT_EQ(app.focus(), app.control(createButton));

    // Black captions to begin with.
    const ScreenShot shot = shoot(app);
    EXPECT_GT(shot.count(clientArea(app, RECT{45, 120, 125, 152}), isDark), textPixels);
    EXPECT_EQ(shot.count(clientArea(app, RECT{45, 120, 125, 152}), isDarkRed), 0);

    endByEsc();
    EXPECT_TRUE(Program::commands().empty());
}

// Create, start, stop, close, and create again from the hidden fields.
TEST_F(Wavoro, CreateStartStopAndClose) {
    const std::string name = "我的热点~Net~";
    const std::string password = "pass%n`8`";
    type(name, password);
    EXPECT_EQ(app.text(passwordEdit), password) << "the password is shown as typed";

    app.click(createButton);
    ASSERT_TRUE(Program::waitForCommands(1));
    // Tildes become alternating curly quotes, backticks straight quotes, %n a line break.
    const std::string expandedName = "我的热点“Net”";
    const std::string expandedKey = "pass\r\n\"8\"";
    EXPECT_EQ(Program::commands()[0], "netsh wlan set hostednetwork mode=allow ssid=" +
                                          expandedName + "  key=" + expandedKey);
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));
    EXPECT_TRUE(app.waitForText(passwordLabel, "热点密码为：" + expandedKey));
    EXPECT_EQ(app.text(nameLabel), "您已创建" + expandedName + "无线热点");
    EXPECT_FALSE(app.visible(nameEdit));
    EXPECT_FALSE(app.visible(passwordEdit));
    EXPECT_EQ(app.text(wifiButton), "启动WIFI");
    EXPECT_TRUE(app.enabled(wifiButton));
    EXPECT_TRUE(app.enabled(createButton));
    const RECT nameLabelArea = clientArea(app, RECT{45, 120, 125, 152});
    const ScreenShot shot =
        shootWhen(app, [&](const ScreenShot& s) { return s.count(nameLabelArea, isDarkRed) > 20; });
    EXPECT_GT(shot.count(nameLabelArea, isDarkRed), textPixels) << "status lines in dark red";
    EXPECT_EQ(shot.count(nameLabelArea, isDark), 0);

    // Each netsh is awaited before the next click: started at once one after the other, two of
    // them would record their command lines in the order they happen to run.
    const struct {
        const char* caption;
        const char* command;
    } wifiClicks[] = {{"停止", "netsh wlan start hostednetwork"},
                      {"启动", "netsh wlan stop hostednetwork"},
                      {"停止", "netsh wlan start hostednetwork"}};
    std::size_t fired = 1;
    for (const auto& click : wifiClicks) {
        app.click(wifiButton);
        EXPECT_TRUE(app.waitForText(wifiButton, click.caption));
        ASSERT_TRUE(Program::waitForCommands(++fired));
        EXPECT_EQ(Program::commands()[fired - 1], click.command);
    }

    app.click(createButton);
    ASSERT_TRUE(Program::waitForCommands(5));
    EXPECT_EQ(Program::commands()[4], "netsh wlan set hostednetwork mode=disallow ssid=" +
                                          expandedName + "  key=" + expandedKey);
    EXPECT_TRUE(app.waitForText(createButton, createCaption));
    EXPECT_TRUE(app.waitForText(wifiButton, "停止WIFI"));
    EXPECT_FALSE(app.enabled(wifiButton));
    EXPECT_EQ(app.text(nameLabel), "无线热点已关闭！");
    EXPECT_EQ(app.text(passwordLabel), "  ");
    EXPECT_FALSE(app.visible(nameEdit));

    // Tab and Shift+Tab: only createButton is left in the ring.
    SetForegroundWindow(app.window());
    for (bool shift : {false, true, false}) {
        key(app, VK_TAB, shift);
        EXPECT_EQ(app.focus(), app.control(createButton)) << (shift ? "shift+tab" : "tab");
    }

    // The hidden fields still hold the texts: the next create uses them again.
    app.click(createButton);
    ASSERT_TRUE(Program::waitForCommands(6));
    EXPECT_EQ(Program::commands()[5], Program::commands()[0]);
    EXPECT_TRUE(app.waitForText(wifiButton, "启动WIFI"));
    EXPECT_TRUE(app.enabled(wifiButton));
    EXPECT_FALSE(app.visible(nameEdit));

    endByEsc();
}

// Refusals leave no hotspot behind: no command, createButton still offers creating.
TEST_F(Wavoro, ShortNameOrPasswordIsRefused) {
    const std::string nameMessage = "信息：|名称不长度不能小于8位，请重新输入！";
    const std::string passwordMessage = "信息：|密码长度不能小于8位，请重新输入！";

    // Seven bytes of name (three Chinese characters and a letter), a good password.
    create("无线热a", "12345678");
    EXPECT_EQ(app.answerMessageBox(), nameMessage);
    EXPECT_TRUE(app.waitForText(nameEdit, ""));
    EXPECT_EQ(app.text(passwordEdit), "12345678");
    EXPECT_TRUE(app.waitForText(createButton, createCaption));

    // A good name, a short password.
    create("无线热点", "1234567");
    EXPECT_EQ(app.answerMessageBox(), passwordMessage);
    EXPECT_TRUE(app.waitForText(passwordEdit, ""));
    EXPECT_EQ(app.text(nameEdit), "无线热点");
    EXPECT_TRUE(app.waitForText(createButton, createCaption));
    EXPECT_TRUE(app.visible(nameEdit));

    // Both short: the name's box, then the password's.
    create("abc", "x");
    EXPECT_EQ(app.answerMessageBox(), nameMessage);
    EXPECT_EQ(app.answerMessageBox(), passwordMessage);
    EXPECT_TRUE(app.waitForText(passwordEdit, ""));
    EXPECT_EQ(app.text(nameEdit), "");
    EXPECT_EQ(app.text(nameLabel), "无线热点名称：");
    EXPECT_TRUE(app.enabled(wifiButton));

    Sleep(300);
    EXPECT_TRUE(Program::commands().empty()) << "no command for a refused create";

    // Then a create that is accepted.
    create("无线热点", "12345678");
    ASSERT_TRUE(Program::waitForCommands(1));
    EXPECT_EQ(Program::commands()[0],
              "netsh wlan set hostednetwork mode=allow ssid=无线热点  key=12345678");
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));
    endByClose();
}

// A name and password too long for a command line (Windows takes 32,767 characters): netsh
// cannot be started, the user is told so in one box that does not show the password, and the
// window stays as it was; a shorter password then creates the hotspot.
TEST_F(Wavoro, CommandLineTooLongIsNotRun) {
    const std::string name(20000, 'n');
    const std::string password = "secret-" + std::string(13000, 'p');
    type(name, password);
    ASSERT_EQ(app.textLength(nameEdit), name.size());
    ASSERT_EQ(app.textLength(passwordEdit), password.size());

    app.click(createButton);
    EXPECT_EQ(app.answerMessageBox(), "信息：|无法运行 netsh 命令，请检查后重试！");
    EXPECT_EQ(app.answerMessageBox(1000), "(no box)") << "one box only";
    EXPECT_EQ(app.text(createButton), createCaption);
    EXPECT_TRUE(app.visible(nameEdit));
    EXPECT_TRUE(app.visible(passwordEdit));
    EXPECT_EQ(app.textLength(nameEdit), name.size());
    EXPECT_EQ(app.textLength(passwordEdit), password.size());
    EXPECT_EQ(app.text(nameLabel), "无线热点名称：");
    EXPECT_EQ(app.text(passwordLabel), "无线热点密码：");
    EXPECT_EQ(app.text(wifiButton), "启动WIFI");
    EXPECT_TRUE(app.enabled(wifiButton));
    Sleep(300);
    EXPECT_TRUE(Program::commands().empty());

    app.type(passwordEdit, "12345678");
    app.click(createButton);
    ASSERT_TRUE(Program::waitForCommands(1));
    EXPECT_EQ(Program::commands()[0],
              "netsh wlan set hostednetwork mode=allow ssid=" + name + "  key=12345678");
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));
    endByClose();
}

// Whether the skin engine dresses the window: a dressed window answers the engine's query (with
// its tag, skin/engine/dress.h) with its dressing, any other window with 0.
bool dressed(HWND hwnd) {
    const UINT query = RegisterWindowMessageA("Wavoro.SkinDressing");
    constexpr WPARAM tag = 0x57564B53;
    DWORD_PTR dressing = 0;
    SendMessageTimeoutA(hwnd, query, tag, 0, SMTO_ABORTIFHUNG, 5000, &dressing);
    return dressing != 0;
}

// A comctl32.dll beside the program, preferred by wine to its own as Windows prefers any library
// its search finds first, is never loaded: the program and the skin engine take comctl32 from
// the system directory. The window shows dressed, its controls subclassed, and a click still
// runs its command line.
TEST_F(Wavoro, Comctl32OnlyFromTheSystemDirectory) {
    ASSERT_NE(GetFileAttributesA((preparedRunDirectory() + "\\comctl32.dll").c_str()),
              INVALID_FILE_ATTRIBUTES)
        << "no comctl32.dll beside the program";
    ASSERT_TRUE(dressed(app.window()));
    ASSERT_TRUE(dressed(app.control(createButton)));
    create("HomeNet8", "12345678");
    ASSERT_TRUE(Program::waitForCommands(1));
    EXPECT_EQ(Program::commands()[0],
              "netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=12345678");
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));
    EXPECT_EQ(GetFileAttributesA(plantedComctl32Mark().c_str()), INVALID_FILE_ATTRIBUTES)
        << "the comctl32.dll beside the program was loaded";
    endByClose();
}

// With administrator rights, which wine gives every program, the skin engine is loaded only from
// the file the program wrote into the Windows directory: the jedata.dll beside the program, which
// has no SkinH_AttachEx and would end the start with the runtime error, is never loaded. The
// window shows dressed, and a click runs its command line.
TEST_F(Wavoro, SkinEngineOnlyFromTheWindowsDirectory) {
    ASSERT_NE(GetFileAttributesA((preparedRunDirectory() + "\\jedata.dll").c_str()),
              INVALID_FILE_ATTRIBUTES)
        << "no jedata.dll beside the program";
    ASSERT_TRUE(dressed(app.window()));
    create("HomeNet8", "12345678");
    ASSERT_TRUE(Program::waitForCommands(1));
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));
    EXPECT_EQ(GetFileAttributesA(plantedSkinEngineMark().c_str()), INVALID_FILE_ATTRIBUTES)
        << "the jedata.dll beside the program was loaded";
    endByClose();
}

// netsh is run from the system directory only. The netsh.exe lying beside the program, in the
// directory the program makes current, never runs: not while the system directory has one, which
// gets the exact command line, and not once it has none, when the command cannot start and the
// user is told so.
TEST_F(Wavoro, NetshOnlyFromTheSystemDirectory) {
    const std::string plantedRecord = preparedRunDirectory() + "\\netsh-commands.bin";
    create("HomeNet8", "12345678");
    ASSERT_TRUE(Program::waitForCommands(1));
    EXPECT_EQ(Program::commands()[0],
              "netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=12345678");
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));

    // Once the stand-in has ended, the system directory has no netsh left (until the end of the
    // test: the next test of this run has the stand-in again).
    const struct Reinstall {
        ~Reinstall() { installNetsh(netshRecorder()); }
    } reinstall;
    const std::string systemNetsh = netshFile("netsh.exe");
    EXPECT_TRUE(waitUntil(
        [&] {
            return DeleteFileA(systemNetsh.c_str()) != FALSE ||
                   GetFileAttributesA(systemNetsh.c_str()) == INVALID_FILE_ATTRIBUTES;
        },
        20000));
    app.click(createButton);
    EXPECT_EQ(app.answerMessageBox(), "信息：|无法运行 netsh 命令，请检查后重试！");
    EXPECT_EQ(app.text(createButton), closeCaption);
    EXPECT_EQ(Program::commands().size(), 1u);
    EXPECT_EQ(GetFileAttributesA(plantedRecord.c_str()), INVALID_FILE_ATTRIBUTES)
        << "the netsh.exe beside the program ran";
    endByClose();
}

// What follows the program's name on its command line is ignored: the window, a create and the
// end are as without it.
TEST(Wavoro, ArgumentsAreIgnored) {
    Program app(nullptr, 30000, "/stop --name=Other \"C:\\no such\\win8.she\" 12345678 %s");
    ASSERT_TRUE(app.windowShown());
    EXPECT_EQ(app.text(createButton), createCaption);
    EXPECT_EQ(app.text(nameEdit), "");
    EXPECT_EQ(app.text(passwordEdit), "");
    app.type(nameEdit, "HomeNet8");
    app.type(passwordEdit, "12345678");
    app.click(createButton);
    ASSERT_TRUE(Program::waitForCommands(1));
    EXPECT_EQ(Program::commands(),
              std::vector<std::string>{
                  "netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=12345678"});
    EXPECT_TRUE(app.waitForText(createButton, closeCaption));
    PostMessageA(app.window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(app.waitForExit(), 0u);
}

// Without a comctl32 that loads, the program cannot build its window: the runtime error's box
// says so, no window shows, and once the box is answered the process ends with -1. The system's
// comctl32.dll is replaced for the test by one that refuses to load.
TEST(Wavoro, AWindowThatCannotBeBuiltEndsWithTheRuntimeError) {
    const std::string system = netshDirectory() + "\\comctl32.dll";
    const std::string kept = preparedRunDirectory() + "\\system-comctl32.dll";
    ASSERT_TRUE(CopyFileA(system.c_str(), kept.c_str(), FALSE));
    // Deleted and copied, never overwritten: the prefix shares its files with its base.
    const struct Restore {
        const std::string& system;
        const std::string& kept;
        ~Restore() {
            DeleteFileA(system.c_str());
            CopyFileA(kept.c_str(), system.c_str(), FALSE);
        }
    } restore{system, kept};
    ASSERT_TRUE(DeleteFileA(system.c_str()));
    ASSERT_TRUE(CopyFileA((programDirectory() + "\\window_e2e\\failing\\comctl32.dll").c_str(),
                          system.c_str(), FALSE));

    Program app;
    EXPECT_FALSE(app.windowShown()) << "the window showed";
    EXPECT_EQ(app.answerMessageBox(), "错误|运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
    EXPECT_EQ(app.waitForExit(), 0xFFFFFFFFu);
}

// An empty file, the trigger of a memory plan.
void createFile(const std::string& path) {
    const KernelHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The runtime error box for exhausted memory: "分配 N 字节内存失败!" with the size asked for.
// Answers the box and gives N, or -1 when the box is not that one.
long long exhaustedMemoryBox(const Program& app) {
    const std::string box = app.answerMessageBox(10000);
    const std::string head = "错误|运行时出错!\r\n\r\n错误信息：分配 ";
    const std::string tail = " 字节内存失败!\r\n";
    if (box.size() <= head.size() + tail.size() || box.compare(0, head.size(), head) != 0 ||
        box.compare(box.size() - tail.size(), tail.size(), tail) != 0) {
        ADD_FAILURE() << "box: " << box;
        return -1;
    }
    return std::stoll(box.substr(head.size(), box.size() - head.size() - tail.size()));
}

// Memory runs out at one point of the start-up after another (every fourth allocation, until
// the window is up before it runs out): each time one error box names the size that could not
// be had, the window is never shown, and the process ends with exit code -1.
TEST(Wavoro, ExhaustedMemoryAtStartUp) {
    int failedStarts = 0;
    for (int blocks = 0; blocks < 1000; blocks += 4) {
        const std::string plan = "after:" + std::to_string(blocks);
        Program app(plan.c_str(), 10000);
        if (app.windowShown()) {
            PostMessageA(app.window(), WM_CLOSE, 0, 0);
            app.waitForExit();
            break;
        }
        ++failedStarts;
        EXPECT_GT(exhaustedMemoryBox(app), 0) << plan;
        EXPECT_EQ(app.waitForExit(), 0xFFFFFFFFu) << plan;
    }
    // At least the blocks 0, 4, ... 20 of the start-up each failed in turn, with its box and -1.
    constexpr int fewestFailedStarts = 6;
    EXPECT_TRUE(failedStarts >= fewestFailedStarts) << failedStarts << " failed starts";
}

// Memory runs out after the window is up, once a trigger file exists: the next click ends the
// program with the error box and exit code -1, and no command is started. With all memory gone
// the first block the click asks for fails; with only large blocks gone, the copy of a long
// name, whose size the box names.
TEST(Wavoro, ExhaustedMemoryInAClick) {
    struct Row {
        std::string plan;
        std::string name;
        long long fewestBytes;
        long long mostBytes;
    };
    const Row rows[] = {
        {"", "HomeNet8", 1, LLONG_MAX},
        {"from:50000;", std::string(60000, 'n'), 60000, 60002},
    };
    const std::string trigger = preparedRunDirectory() + "\\no-memory";
    for (const Row& row : rows) {
        DeleteFileA(trigger.c_str());
        const std::string plan = row.plan + "file:" + trigger;
        Program app(plan.c_str());
        ASSERT_TRUE(app.windowShown());
        app.type(nameEdit, row.name);
        app.type(passwordEdit, "12345678");
        ASSERT_EQ(app.textLength(nameEdit), row.name.size());
        createFile(trigger);
        app.click(createButton);
        const long long size = exhaustedMemoryBox(app);
        EXPECT_TRUE(size >= row.fewestBytes && size <= row.mostBytes) << plan << ": " << size;
        EXPECT_EQ(app.waitForExit(), 0xFFFFFFFFu) << plan;
        EXPECT_TRUE(Program::commands().empty()) << plan;
    }
    DeleteFileA(trigger.c_str());
}

// The runtime error stops the program's work. While its box is up the window is disabled (the
// box is task-modal), and clicks that still reach the window, posted to it, run nothing: no
// command line starts and no caption changes, though the wifi button's click would need only
// the small blocks still to be had. The box stays until answered; then the process ends with -1.
TEST(Wavoro, NothingRunsWhileTheRuntimeErrorBoxIsUp) {
    const std::string trigger = preparedRunDirectory() + "\\no-memory";
    DeleteFileA(trigger.c_str());
    const std::string plan = "from:50000;file:" + trigger;
    Program app(plan.c_str());
    ASSERT_TRUE(app.windowShown());
    app.type(nameEdit, std::string(60000, 'n'));
    app.type(passwordEdit, "12345678");
    createFile(trigger);
    app.click(createButton);
    const HWND box = app.waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(IsWindowEnabled(app.window())) << "the window takes clicks beside the box";
    const std::string createText = app.text(createButton);
    const std::string wifiText = app.text(wifiButton);
    for (int id : {wifiButton, createButton}) {
        PostMessageA(app.window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(app.control(id)));
    }
    Sleep(1000); // time for the clicks to be dispatched by the box's loop, and to do nothing
    EXPECT_TRUE(IsWindow(box) && IsWindowVisible(box)) << "the box went before it was answered";
    EXPECT_EQ(app.text(createButton), createText);
    EXPECT_EQ(app.text(wifiButton), wifiText);
    EXPECT_TRUE(Program::commands().empty());
    EXPECT_GT(exhaustedMemoryBox(app), 0);
    EXPECT_EQ(app.waitForExit(), 0xFFFFFFFFu);
    EXPECT_TRUE(Program::commands().empty());
    DeleteFileA(trigger.c_str());
}

TEST_F(Wavoro, KeyboardRingAndEscFromAField) {
    const HWND create = app.control(createButton);
    const HWND wifi = app.control(wifiButton);
    const HWND name = app.control(nameEdit);
    const HWND password = app.control(passwordEdit);
    EXPECT_EQ(app.focus(), create);
    for (HWND next : {wifi, name, password, create}) {
        key(app, VK_TAB);
        EXPECT_TRUE(app.waitForFocus(next)) << app.focus() << " has the focus, not " << next;
    }
    for (HWND previous : {password, name, wifi}) {
        key(app, VK_TAB, true);
        EXPECT_TRUE(app.waitForFocus(previous))
            << app.focus() << " has the focus, not " << previous;
    }
    // Enter on a field: nothing happens.
    key(app, VK_TAB); // to nameEdit
    EXPECT_TRUE(app.waitForFocus(name));
    key(app, VK_RETURN);
    EXPECT_EQ(app.focus(), name);
    EXPECT_EQ(app.text(createButton), createCaption);
    EXPECT_TRUE(Program::commands().empty());

    app.type(nameEdit, "typed but never used");
    endByEsc();
    EXPECT_TRUE(Program::commands().empty());
}

// The window as a user sees it after a long name: the status line wrapped in passwordLabel and
// cut in nameLabel. Saved under build/ to be looked at.
TEST_F(Wavoro, ScreenshotWithLongStatusLines) {
    Sleep(300);
    shoot(app).saveBmp(programDirectory() + "\\..\\wavoro-e2e-start.bmp");
    create("这是一个很长很长的无线热点名称", "一个同样很长的热点密码12345678");
    // The caption changes before the command runs; the status lines come after it.
    ASSERT_TRUE(app.waitForText(createButton, closeCaption));
    const RECT firstLine = clientArea(app, RECT{45, 160, 136, 171});
    const RECT secondLine = clientArea(app, RECT{45, 173, 136, 184});
    const ScreenShot shot = shootWhen(app, [&](const ScreenShot& s) {
        return s.count(firstLine, isDarkRed) > 20 && s.count(secondLine, isDarkRed) > 20;
    });
    shot.saveBmp(programDirectory() + "\\..\\wavoro-e2e-created.bmp");
    // passwordLabel: two lines from its top; nameLabel: one centred line, cut at its edge.
    EXPECT_GT(shot.count(firstLine, isDarkRed), textPixels);
    EXPECT_GT(shot.count(secondLine, isDarkRed), textPixels);
    EXPECT_EQ(shot.count(clientArea(app, RECT{45, 120, 125, 126}), isDarkRed), 0);
    EXPECT_EQ(shot.count(clientArea(app, RECT{125, 120, 143, 152}), isDarkRed), 0);
    endByEsc();
}

// What the same system gives the least one-window program (minimal_window.cpp, built beside the
// test) once its window shows: memory both writable and executable that no code of ours asked
// for.
WritableCode leastProgramsWritableCode() {
    std::string command = "\"" + programDirectory() + "\\minimal_window.exe\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        ADD_FAILURE() << "minimal_window.exe could not be started";
        return {};
    }
    const KernelHandle process(info.hProcess);
    const KernelHandle thread(info.hThread);
    HWND window = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] { return (window = findTopLevel(info.dwProcessId, "MinimalWindow")) != nullptr; },
        30000));
    WaitForInputIdle(process.get(), 10000); // until it has handled what it was given
    const WritableCode found = writableCode(process.get());
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.get(), 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.get(), 99);
    }
    return found;
}

// No memory of the program is writable and executable at once, beyond what the least program
// has under the same system: its window up with the skin attached, and again after a hotspot was
// created, started, stopped and closed. (Code made at run time would be there: scanners flag it,
// and where the system forbids such memory it cannot be had at all.)
TEST_F(Wavoro, NoWritableCodeBeyondTheLeastProgram) {
    const WritableCode least = leastProgramsWritableCode();
    std::printf("writable and executable: the least program %llu bytes:%s\n",
                static_cast<unsigned long long>(least.bytes), least.regions.c_str());

    ASSERT_TRUE(dressed(app.window())) << "the skin is attached";
    ASSERT_TRUE(dressed(app.control(createButton)));
    WaitForInputIdle(app.process(), 10000);
    const WritableCode shown = writableCode(app.process());
    std::printf("writable and executable: Wavoro shown %llu bytes:%s\n",
                static_cast<unsigned long long>(shown.bytes), shown.regions.c_str());
    EXPECT_LE(shown.bytes, least.bytes) << "shown:" << shown.regions;

    create("HomeNet8", "12345678");
    ASSERT_TRUE(Program::waitForCommands(1));
    ASSERT_TRUE(app.waitForText(wifiButton, "启动WIFI"));
    std::size_t fired = 1;
    for (const char* caption : {"停止", "启动"}) {
        app.click(wifiButton);
        ASSERT_TRUE(app.waitForText(wifiButton, caption));
        ASSERT_TRUE(Program::waitForCommands(++fired));
    }
    app.click(createButton);
    ASSERT_TRUE(Program::waitForCommands(++fired));
    ASSERT_TRUE(app.waitForText(createButton, createCaption));
    WaitForInputIdle(app.process(), 10000);
    const WritableCode used = writableCode(app.process());
    std::printf("writable and executable: Wavoro after the clicks %llu bytes:%s\n",
                static_cast<unsigned long long>(used.bytes), used.regions.c_str());
    EXPECT_LE(used.bytes, least.bytes) << "after the clicks:" << used.regions;
    endByEsc();
}

} // namespace
} // namespace wavoro

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
