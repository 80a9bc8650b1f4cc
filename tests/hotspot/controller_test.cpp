// The two buttons' procedures, driven through a view that stores the properties and a platform
// that records every call.
#include "hotspot/hotspot_controller.h"
#include "hotspot/text_allocation.h"
#include "tests/hotspot/fakes.h"
#include "tests/support/failing_memory_block.h"
#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>

namespace wavoro {
namespace {

using enum HotspotControl;
using test::CallLog;
using test::ControlState;
using test::gbk;
using test::ProcessEnded;
using test::Rig;

const std::string refresh = "refreshWindow";
const std::string nameMessage = gbk(u8"showMessage 名称不长度不能小于8位，请重新输入！");
const std::string passwordMessage = gbk(u8"showMessage 密码长度不能小于8位，请重新输入！");

using Snapshot = std::map<HotspotControl, ControlState>;

// The controls as MainWindow is loaded.
Snapshot initialControls() {
    return Rig().view.controls;
}

// What an accepted create leaves, for the texts the fields hold.
void applyCreated(Snapshot& controls, const std::string& nameLine, const std::string& keyLine) {
    controls[createButton].caption = gbk(u8"关闭无线热点");
    controls[createButton].disabled = false;
    controls[wifiButton].caption = gbk(u8"启动WIFI");
    controls[wifiButton].disabled = false;
    controls[nameLabel].caption = nameLine;
    controls[nameLabel].textColour = 0x80;
    controls[passwordLabel].caption = keyLine;
    controls[passwordLabel].textColour = 0x80;
    controls[nameEdit].visible = false;
    controls[passwordEdit].visible = false;
}

void applyClosed(Snapshot& controls) {
    controls[createButton].caption = gbk(u8"创建无线热点");
    controls[wifiButton].caption = gbk(u8"停止WIFI");
    controls[wifiButton].disabled = true;
    controls[nameLabel].caption = gbk(u8"无线热点已关闭！");
    controls[nameLabel].textColour = 0x80;
    controls[passwordLabel].caption = "  ";
    controls[passwordLabel].textColour = 0x80;
    controls[nameEdit].visible = false;
    controls[passwordEdit].visible = false;
}

void expectControls(Rig& rig, const Snapshot& expected) {
    for (const auto& [control, state] : expected) {
        SCOPED_TRACE(test::controlName(control));
        const ControlState& actual = rig[control];
        EXPECT_EQ(actual.caption, state.caption);
        EXPECT_EQ(actual.text, state.text);
        EXPECT_EQ(actual.visible, state.visible);
        EXPECT_EQ(actual.disabled, state.disabled);
        EXPECT_EQ(actual.textColour, state.textColour);
    }
}

TEST(CreateButton, AcceptedCreateRunsEveryStepInOrder) {
    Rig rig;
    rig.view.type(nameEdit, "HomeNet8");
    rig.view.type(passwordEdit, "12345678");
    EXPECT_EQ(
        rig.clickCreate(),
        (CallLog{
            gbk(u8"setCaption createButton 关闭无线热点"),
            "runCommandLine netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=12345678",
            "setVisible nameEdit false",
            "setVisible passwordEdit false",
            "setTextColour nameLabel 128",
            "setTextColour passwordLabel 128",
            gbk(u8"setCaption nameLabel 您已创建HomeNet8无线热点"),
            gbk(u8"setCaption passwordLabel 热点密码为：12345678"),
            "setDisabled wifiButton false",
            gbk(u8"setCaption wifiButton 启动WIFI"),
            "setDisabled createButton false",
            refresh,
        }));
    Snapshot expected = initialControls();
    expected[nameEdit].text = "HomeNet8";
    expected[passwordEdit].text = "12345678";
    applyCreated(expected, gbk(u8"您已创建HomeNet8无线热点"), gbk(u8"热点密码为：12345678"));
    expectControls(rig, expected);
}

TEST(CreateButton, CloseRunsEveryStepInOrderWithoutRefresh) {
    Rig rig;
    rig.view.type(nameEdit, "HomeNet8");
    rig.view.type(passwordEdit, "12345678");
    rig.clickCreate();
    EXPECT_EQ(
        rig.clickCreate(),
        (CallLog{
            gbk(u8"setCaption createButton 创建无线热点"),
            "runCommandLine netsh wlan set hostednetwork mode=disallow ssid=HomeNet8  key=12345678",
            "setVisible nameEdit false",
            "setVisible passwordEdit false",
            "setTextColour nameLabel 128",
            "setTextColour passwordLabel 128",
            gbk(u8"setCaption nameLabel 无线热点已关闭！"),
            "setCaption passwordLabel   ",
            "setDisabled wifiButton true",
            gbk(u8"setCaption wifiButton 停止WIFI"),
        }));
    Snapshot expected = initialControls();
    expected[nameEdit].text = "HomeNet8";
    expected[passwordEdit].text = "12345678";
    applyClosed(expected);
    expectControls(rig, expected);
}

// A refused create shows its messages, empties the short fields and changes nothing else: the
// button keeps offering to create, no command is fired, nothing is repainted.
TEST(CreateButton, RefusalsShowMessagesAndEmptyShortFieldsInOrder) {
    struct Row {
        const char* what;
        std::string name;
        std::string password;
        CallLog calls;
    };
    const Row table[] = {
        {"short name, good password", "Home", "12345678", {nameMessage, "setText nameEdit "}},
        {"short name and password",
         "Home",
         "1234567",
         {nameMessage, "setText nameEdit ", "setText passwordEdit ", passwordMessage}},
        {"fields never typed into",
         "",
         "",
         {nameMessage, "setText nameEdit ", "setText passwordEdit ", passwordMessage}},
        {"good name, short password",
         "HomeNet8",
         "1234567",
         {"setText passwordEdit ", passwordMessage}},
        {"good name, empty password", "HomeNet8", "", {"setText passwordEdit ", passwordMessage}},
        {"seven bytes: three Chinese characters and a letter",
         gbk(u8"一二三a"),
         "12345678",
         {nameMessage, "setText nameEdit "}},
        {"four tildes, although expanded to eight bytes",
         "~~~~",
         "12345678",
         {nameMessage, "setText nameEdit "}},
        {"seven-byte password of Chinese characters and a letter",
         "HomeNet8",
         gbk(u8"密码长a"),
         {"setText passwordEdit ", passwordMessage}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        Rig rig;
        rig.view.type(nameEdit, row.name);
        rig.view.type(passwordEdit, row.password);
        EXPECT_EQ(rig.clickCreate(), row.calls);

        Snapshot expected = initialControls();
        expected[nameEdit].text = textByteLength(row.name) < 8 ? "" : row.name;
        expected[passwordEdit].text = textByteLength(row.password) < 8 ? "" : row.password;
        expectControls(rig, expected);
        EXPECT_TRUE(rig.platform.commands.empty());
    }
}

TEST(CreateButton, AfterARefusalTheNextClickCreatesAgain) {
    Rig rig;
    rig.view.type(nameEdit, "Home");
    rig.view.type(passwordEdit, "1234");
    rig.clickCreate();
    EXPECT_EQ(rig[createButton].caption, gbk(u8"创建无线热点"));

    rig.view.type(nameEdit, "HomeNet8");
    rig.clickCreate(); // the password is still empty
    EXPECT_EQ(rig[createButton].caption, gbk(u8"创建无线热点"));
    EXPECT_TRUE(rig[nameEdit].visible);

    rig.view.type(passwordEdit, "12345678");
    rig.clickCreate();
    EXPECT_EQ(
        rig.platform.commands,
        (std::vector<Text>{"netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=12345678"}));
    EXPECT_EQ(rig[createButton].caption, gbk(u8"关闭无线热点"));
}

// Lengths are counted in bytes of the text as typed.
TEST(CreateButton, AcceptsEightBytesAsTyped) {
    struct Row {
        std::string name;
        std::string command;
        std::string nameLine;
    };
    const Row table[] = {
        {"12345678", "netsh wlan set hostednetwork mode=allow ssid=12345678  key=password",
         gbk(u8"您已创建12345678无线热点")},
        {gbk(u8"一二三四"),
         gbk(u8"netsh wlan set hostednetwork mode=allow ssid=一二三四  key=password"),
         gbk(u8"您已创建一二三四无线热点")},
        {"~~~~~~~~", gbk(u8"netsh wlan set hostednetwork mode=allow ssid=“”“”“”“”  key=password"),
         gbk(u8"您已创建“”“”“”“”无线热点")},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        Rig rig;
        rig.view.type(nameEdit, row.name);
        rig.view.type(passwordEdit, "password");
        rig.clickCreate();
        EXPECT_EQ(rig.platform.commands, std::vector<Text>{row.command});
        EXPECT_EQ(rig[nameLabel].caption, row.nameLine);
        EXPECT_EQ(rig[createButton].caption, gbk(u8"关闭无线热点"));
    }
}

// The fields go through the transform and then into the command and status lines byte for byte:
// no trimming, no quoting.
TEST(CreateButton, CommandAndStatusLinesCarryTheExpandedFields) {
    Rig rig;
    rig.view.type(nameEdit, " My Net`s ~AP~ ");
    rig.view.type(passwordEdit, "pa ss%nw%s%s");
    const std::string name = " My Net\"s \xa1\xb0"
                             "AP\xa1\xb1 ";
    const std::string key = "pa ss\r\nw(\xbf\xd5)%s";

    rig.clickCreate();
    ASSERT_EQ(rig.platform.commands.size(), 1u);
    EXPECT_EQ(test::toHex(rig.platform.commands[0]),
              test::toHex("netsh wlan set hostednetwork mode=allow ssid=" + name + "  key=" + key));
    EXPECT_EQ(test::toHex(rig[nameLabel].caption),
              test::toHex(gbk(u8"您已创建") + name + gbk(u8"无线热点")));
    EXPECT_EQ(test::toHex(rig[passwordLabel].caption), test::toHex(gbk(u8"热点密码为：") + key));

    rig.clickCreate();
    ASSERT_EQ(rig.platform.commands.size(), 2u);
    EXPECT_EQ(
        test::toHex(rig.platform.commands[1]),
        test::toHex("netsh wlan set hostednetwork mode=disallow ssid=" + name + "  key=" + key));
}

// A click reads the clicked button's caption and each field it needs once, whichever way it goes:
// the length checks, the command and the status lines all take the same read.
TEST(Controller, EachClickReadsWhatItNeedsOnce) {
    struct Row {
        const char* what;
        std::string name;
        std::string password;
        std::function<void(Rig&)> before;
        std::function<void(Rig&)> click;
        std::map<HotspotControl, int> reads;
    };
    const auto none = [](Rig&) {};
    const auto created = [](Rig& rig) { rig.clickCreate(); };
    const auto create = [](Rig& rig) { rig.clickCreate(); };
    const auto wifi = [](Rig& rig) { rig.clickWifi(); };
    const std::map<HotspotControl, int> createReads{
        {createButton, 1}, {nameEdit, 1}, {passwordEdit, 1}};
    const Row table[] = {
        {"accepted create", "HomeNet8", "12345678", none, create, createReads},
        {"close", "HomeNet8", "12345678", created, create, createReads},
        {"short name", "Home", "12345678", none, create, createReads},
        {"short name and password", "Home", "1234", none, create, createReads},
        {"short password", "HomeNet8", "1234", none, create, createReads},
        {"create that does not start", "HomeNet8", "12345678",
         [](Rig& rig) { rig.platform.commandsStart = false; }, create, createReads},
        {"start", "HomeNet8", "12345678", none, wifi, {{wifiButton, 1}}},
        {"stop", "HomeNet8", "12345678", wifi, wifi, {{wifiButton, 1}}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        Rig rig;
        rig.view.type(nameEdit, row.name);
        rig.view.type(passwordEdit, row.password);
        row.before(rig);
        rig.view.reads.clear();
        row.click(rig);
        EXPECT_EQ(rig.view.reads, row.reads);
    }
}

// A command that cannot be started (no netsh to be found) leaves the window as it was before
// the click and says so in one box; the clicked button's caption, written before the command,
// is put back. The message never carries the password.
TEST(Controller, CommandThatDoesNotStartLeavesTheWindowAsBefore) {
    const std::string notRun = gbk(u8"showMessage 无法运行 netsh 命令，请检查后重试！");
    struct Row {
        const char* what;
        std::function<void(Rig&)> before; // brings the rig to the state the click starts from
        std::function<CallLog(Rig&)> click;
        CallLog calls;
    };
    const auto created = [](Rig& rig) { rig.clickCreate(); };
    const Row table[] = {
        {"create",
         [](Rig&) {},
         [](Rig& rig) { return rig.clickCreate(); },
         {gbk(u8"setCaption createButton 关闭无线热点"),
          "runCommandLine netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=secret-key",
          gbk(u8"setCaption createButton 创建无线热点"), notRun}},
        {"close",
         created,
         [](Rig& rig) { return rig.clickCreate(); },
         {gbk(u8"setCaption createButton 创建无线热点"),
          "runCommandLine netsh wlan set hostednetwork mode=disallow ssid=HomeNet8  key=secret-key",
          gbk(u8"setCaption createButton 关闭无线热点"), notRun}},
        {"start",
         created,
         [](Rig& rig) { return rig.clickWifi(); },
         {gbk(u8"setCaption wifiButton 停止"), "runCommandLine netsh wlan start hostednetwork",
          gbk(u8"setCaption wifiButton 启动WIFI"), notRun}},
        {"stop",
         [](Rig& rig) { rig.clickWifi(); },
         [](Rig& rig) { return rig.clickWifi(); },
         {gbk(u8"setCaption wifiButton 启动"), "runCommandLine netsh wlan stop hostednetwork",
          gbk(u8"setCaption wifiButton 停止"), notRun}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        Rig rig;
        rig.view.type(nameEdit, "HomeNet8");
        rig.view.type(passwordEdit, "secret-key");
        row.before(rig);
        const Snapshot before = rig.view.controls;
        rig.platform.commandsStart = false;
        const CallLog calls = row.click(rig);
        EXPECT_EQ(calls, row.calls);
        expectControls(rig, before);
        for (const std::string& call : calls) {
            if (call.starts_with("showMessage")) {
                EXPECT_EQ(call.find("secret-key"), std::string::npos);
            }
        }

        // Once netsh can be started again, the same click goes through.
        rig.platform.commandsStart = true;
        const CallLog retried = row.click(rig);
        EXPECT_EQ(std::count(retried.begin(), retried.end(), notRun), 0);
        EXPECT_NE(rig.view.controls, before);
    }
}

// A name and password that make the command line longer than Windows takes (32,767
// characters): the create is refused as a command that cannot start, the fields keep their
// texts and stay visible, and the hosted network can still be started and stopped.
TEST(CreateButton, CommandLongerThanWindowsTakesIsNotRun) {
    Rig rig;
    rig.platform.longestCommand = 32766;
    const std::string name(20000, 'n');
    const std::string password(13000, 'p');
    rig.view.type(nameEdit, name);
    rig.view.type(passwordEdit, password);
    const Snapshot before = rig.view.controls;
    const CallLog calls = rig.clickCreate();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.back(), gbk(u8"showMessage 无法运行 netsh 命令，请检查后重试！"));
    expectControls(rig, before);
    EXPECT_TRUE(rig[nameEdit].visible);
    EXPECT_EQ(rig[passwordEdit].text, password);

    rig.clickWifi();
    EXPECT_EQ(rig[wifiButton].caption, gbk(u8"停止"));
    EXPECT_EQ(rig.platform.commands.back(), "netsh wlan start hostednetwork");

    // Shorter texts make a command that starts.
    rig.view.type(passwordEdit, "12345678");
    rig.clickCreate();
    EXPECT_EQ(rig[createButton].caption, gbk(u8"关闭无线热点"));
    EXPECT_FALSE(rig[nameEdit].visible);
}

// Only the exact caption 关闭无线热点 closes; anything else creates.
TEST(CreateButton, OnlyTheExactCloseCaptionCloses) {
    for (const std::string& caption :
         {gbk(u8"关闭无线热点 "), std::string(), gbk(u8"关闭"), gbk(u8"创建无线热点")}) {
        SCOPED_TRACE(caption);
        Rig rig;
        rig[createButton].caption = caption;
        rig.view.type(nameEdit, "HomeNet8");
        rig.view.type(passwordEdit, "12345678");
        rig.clickCreate();
        EXPECT_EQ(rig.platform.commands,
                  std::vector<Text>{
                      "netsh wlan set hostednetwork mode=allow ssid=HomeNet8  key=12345678"});
    }
}

// Initial -> Rejected -> Created -> Closed -> Created -> Closed, with what every control shows.
TEST(CreateButton, WalksThroughTheStates) {
    Rig rig;
    Snapshot expected = initialControls();
    expectControls(rig, expected);

    rig.view.type(nameEdit, "Cafe");
    rig.view.type(passwordEdit, "secret");
    rig.clickCreate(); // Rejected
    expected[nameEdit].text = "";
    expected[passwordEdit].text = "";
    expectControls(rig, expected);

    rig.view.type(nameEdit, gbk(u8"我的热点"));
    rig.view.type(passwordEdit, "12345678");
    rig.clickCreate(); // Created
    expected[nameEdit].text = gbk(u8"我的热点");
    expected[passwordEdit].text = "12345678";
    applyCreated(expected, gbk(u8"您已创建我的热点无线热点"), gbk(u8"热点密码为：12345678"));
    expectControls(rig, expected);

    rig.clickWifi(); // started
    expected[wifiButton].caption = gbk(u8"停止");
    expectControls(rig, expected);

    rig.clickCreate(); // Closed
    applyClosed(expected);
    expectControls(rig, expected);

    // The hidden fields still hold the accepted texts; create again reuses them, the boxes stay
    // hidden and wifiButton starts over from 启动WIFI.
    const CallLog calls = rig.clickCreate();
    applyCreated(expected, gbk(u8"您已创建我的热点无线热点"), gbk(u8"热点密码为：12345678"));
    expectControls(rig, expected);
    EXPECT_EQ(calls.back(), refresh);

    rig.clickWifi();
    EXPECT_EQ(rig.platform.commands.back(), "netsh wlan start hostednetwork");

    rig.clickCreate(); // Closed again
    applyClosed(expected);
    expected[wifiButton].caption = gbk(u8"停止WIFI");
    expectControls(rig, expected);

    EXPECT_EQ(rig.platform.commands,
              (std::vector<Text>{
                  gbk(u8"netsh wlan set hostednetwork mode=allow ssid=我的热点  key=12345678"),
                  "netsh wlan start hostednetwork",
                  gbk(u8"netsh wlan set hostednetwork mode=disallow ssid=我的热点  key=12345678"),
                  gbk(u8"netsh wlan set hostednetwork mode=allow ssid=我的热点  key=12345678"),
                  "netsh wlan start hostednetwork",
                  gbk(u8"netsh wlan set hostednetwork mode=disallow ssid=我的热点  key=12345678"),
              }));
}

TEST(WifiButton, CaptionChoosesStartOrStop) {
    struct Row {
        std::string before;
        std::string after;
        std::string command;
    };
    const Row table[] = {
        {gbk(u8"停止"), gbk(u8"启动"), "netsh wlan stop hostednetwork"},
        {gbk(u8"启动WIFI"), gbk(u8"停止"), "netsh wlan start hostednetwork"},
        {gbk(u8"启动"), gbk(u8"停止"), "netsh wlan start hostednetwork"},
        {gbk(u8"停止WIFI"), gbk(u8"停止"), "netsh wlan start hostednetwork"},
        {gbk(u8"停止 "), gbk(u8"停止"), "netsh wlan start hostednetwork"},
        {"", gbk(u8"停止"), "netsh wlan start hostednetwork"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.before);
        Rig rig;
        rig[wifiButton].caption = row.before;
        Snapshot expected = rig.view.controls;
        expected[wifiButton].caption = row.after;
        // The caption is written before the command is fired; nothing is repainted.
        EXPECT_EQ(rig.clickWifi(),
                  (CallLog{"setCaption wifiButton " + row.after, "runCommandLine " + row.command}));
        expectControls(rig, expected);
    }
}

TEST(WifiButton, AlternatesStartAndStop) {
    Rig rig;
    rig.clickWifi();
    EXPECT_EQ(rig[wifiButton].caption, gbk(u8"停止"));
    rig.clickWifi();
    EXPECT_EQ(rig[wifiButton].caption, gbk(u8"启动"));
    rig.clickWifi();
    EXPECT_EQ(rig[wifiButton].caption, gbk(u8"停止"));
    EXPECT_EQ(rig.platform.commands,
              (std::vector<Text>{"netsh wlan start hostednetwork", "netsh wlan stop hostednetwork",
                                 "netsh wlan start hostednetwork"}));
    EXPECT_EQ(rig[createButton].caption, gbk(u8"创建无线热点"));
}

// A button bound to a command whose text is a whole line runs it with the command's tag and
// changes no control; its failure names what the command was to do, and a command that cannot
// start is told in a box, the window left as it was.
TEST(CommandButton, RunsItsCommandAndChangesNothing) {
    Rig rig;
    const Snapshot before = rig.view.controls;
    EXPECT_EQ(rig.logOf([&] { rig.controller.onCommandButtonClick(HotspotCommand::start); }),
              CallLog{"runCommandLine netsh wlan start hostednetwork"});
    EXPECT_EQ(rig.platform.tags, std::vector<CommandTag>{tagOf(HotspotCommand::start)});
    const CallLog failure = rig.lastCommandEnded(2);
    ASSERT_EQ(failure.size(), 1u);
    EXPECT_TRUE(failure[0].starts_with(gbk(u8"showMessage netsh 未能启动无线热点（错误代码 2）")));
    expectControls(rig, before);

    rig.platform.commandsStart = false;
    EXPECT_EQ(rig.logOf([&] { rig.controller.onCommandButtonClick(HotspotCommand::stop); }),
              (CallLog{"runCommandLine netsh wlan stop hostednetwork",
                       gbk(u8"showMessage 无法运行 netsh 命令，请检查后重试！")}));
    expectControls(rig, before);
}

// Exhausted memory ends the program through the runtime error, with the size of the block that
// could not be had, and nothing after the failed step happens.
TEST(Controller, ReportsExhaustedMemoryAsRuntimeError) {
    Rig rig;
    rig.view.type(nameEdit, "HomeNet8");
    rig.view.type(passwordEdit, "12345678");
    // The expanded fields (9-byte blocks) can be had, the 68-byte command cannot.
    const test::ScopedBlockFailure outOfMemory(60);
    try {
        rig.clickCreate();
        ADD_FAILURE() << "the click went on without memory";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 0);
        EXPECT_EQ(ended.message, gbk(u8"分配 68 字节内存失败!"));
    }
    EXPECT_EQ(rig.log, (CallLog{gbk(u8"setCaption createButton 关闭无线热点"),
                                gbk(u8"reportRuntimeError 0 分配 68 字节内存失败!")}));
}

// Nothing thrown inside a procedure may leave it, and nothing after the failed step happens: a
// view that runs out of memory while copying a text (the program's operator new tells the
// size) or fails in any other way ends the program through the runtime error.
TEST(Controller, ReportsAnyFailureInTheViewAsRuntimeError) {
    struct FailingView : test::FakeView {
        using FakeView::FakeView;
        Text getText(HotspotControl) override {
            failure();
            return {};
        }
        std::function<void()> failure;
    };
    const std::pair<std::function<void()>, std::string> table[] = {
        {[] { throw MemoryExhausted(4097); }, gbk(u8"分配 4097 字节内存失败!")},
        {[] { throw std::length_error("basic_string::_M_create"); },
         gbk(u8"未处理的异常：basic_string::_M_create")},
    };
    for (const auto& [failure, message] : table) {
        SCOPED_TRACE(message);
        CallLog log;
        FailingView view(log);
        view.failure = failure;
        test::RecordingPlatform platform(log);
        HotspotController controller(view, platform);
        EXPECT_THROW(controller.onCreateButtonClick(), ProcessEnded);
        EXPECT_EQ(log, CallLog{"reportRuntimeError 0 " + message});
    }
}

} // namespace
} // namespace wavoro
