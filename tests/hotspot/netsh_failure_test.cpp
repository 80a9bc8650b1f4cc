// A netsh command that ends with an exit code other than 0: the report's exact bytes, the
// command each click is tied to, and the order in which reports, clicks and boxes take turns.
#include "hotspot/netsh_failure.h"
#include "hotspot/text_allocation.h"
#include "tests/hotspot/fakes.h"
#include "tests/support/failing_memory_block.h"
#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wavoro {
namespace {

using enum HotspotControl;
using test::CallLog;
using test::gbk;
using test::ProcessEnded;
using test::Rig;
using test::toHex;

std::string report(const char8_t* action, const char8_t* code) {
    return gbk(u8"netsh 未能") + gbk(action) + gbk(u8"（错误代码 ") + gbk(code) + gbk(u8"）。") +
           "\r\n" + gbk(u8"请以管理员身份运行本程序，并确认无线网卡支持承载网络。");
}

std::string shown(const std::string& text) {
    return "showMessage " + text;
}

// Clicks create, start and stop with a name and password that pass; the three commands' tags, in
// that order. None of them has ended yet.
std::vector<CommandTag> createStartAndStop(Rig& rig) {
    rig.view.type(nameEdit, "HomeNet8");
    rig.view.type(passwordEdit, "12345678");
    rig.clickCreate();
    rig.clickWifi();
    rig.clickWifi();
    return rig.platform.tags;
}

TEST(NetshFailure, MessageNamesTheCommandAndTheUnsignedExitCode) {
    struct Row {
        HotspotCommand command;
        const char8_t* action;
    };
    const Row commands[] = {
        {HotspotCommand::create, u8"创建无线热点"},
        {HotspotCommand::close, u8"关闭无线热点"},
        {HotspotCommand::start, u8"启动无线热点"},
        {HotspotCommand::stop, u8"停止无线热点"},
    };
    const std::pair<std::uint32_t, const char8_t*> codes[] = {
        {1, u8"1"}, {0xC0000005, u8"3221225477"}, {0xFFFFFFFF, u8"4294967295"}};
    for (const Row& row : commands) {
        for (const auto& [code, decimal] : codes) {
            SCOPED_TRACE(code);
            EXPECT_EQ(toHex(netshFailureMessage(row.command, code)),
                      toHex(report(row.action, decimal)));
        }
    }
    // The bytes written out: the full-width parentheses and full stop, the line break.
    EXPECT_EQ(toHex(netshFailureMessage(HotspotCommand::stop, 1)),
              "6e 65 74 73 68 20 ce b4 c4 dc cd a3 d6 b9 ce de cf df c8 c8 b5 e3 a3 a8 b4 ed ce "
              "f3 b4 fa c2 eb 20 31 a3 a9 a1 a3 0d 0a c7 eb d2 d4 b9 dc c0 ed d4 b1 c9 ed b7 dd "
              "d4 cb d0 d0 b1 be b3 cc d0 f2 a3 ac b2 a2 c8 b7 c8 cf ce de cf df cd f8 bf a8 d6 "
              "a7 b3 d6 b3 d0 d4 d8 cd f8 c2 e7 a1 a3");
}

TEST(NetshFailure, OnlyTheFourCommandsHaveTags) {
    for (const HotspotCommand command : {HotspotCommand::create, HotspotCommand::close,
                                         HotspotCommand::start, HotspotCommand::stop}) {
        EXPECT_EQ(commandOfTag(tagOf(command)), command);
    }
    for (const CommandTag tag : {0u, 5u, 0xFFFFFFFFu}) {
        EXPECT_EQ(commandOfTag(tag), std::nullopt) << tag;
    }
}

// Each click's command is started with the tag of what it is to do, so its failure names it;
// the report changes no control, and the failure of a command that has been undone by a later
// click (a create after a close) still names the command that failed.
TEST(NetshFailure, EachCommandsFailureIsReportedWithoutChangingTheWindow) {
    Rig rig;
    rig.view.type(nameEdit, "HomeNet8");
    rig.view.type(passwordEdit, "secret-key");
    struct Step {
        CallLog (Rig::*click)();
        const char8_t* action;
    };
    const Step steps[] = {
        {&Rig::clickCreate, u8"创建无线热点"},
        {&Rig::clickWifi, u8"启动无线热点"},
        {&Rig::clickWifi, u8"停止无线热点"},
        {&Rig::clickCreate, u8"关闭无线热点"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(toHex(gbk(step.action)));
        (rig.*step.click)();
        const auto controls = rig.view.controls;
        const CallLog calls = rig.lastCommandEnded(0xC0000005);
        EXPECT_EQ(calls, CallLog{shown(report(step.action, u8"3221225477"))});
        EXPECT_EQ(calls.front().find("secret-key"), std::string::npos);
        EXPECT_EQ(rig.view.controls, controls);
    }
}

TEST(NetshFailure, ExitCodeZeroAndUnknownTagsShowNothing) {
    Rig rig;
    rig.clickWifi();
    EXPECT_TRUE(rig.lastCommandEnded(0).empty());
    for (const CommandTag tag : {0u, 5u}) {
        rig.commandEnded(tag, 1);
    }
    EXPECT_EQ(rig.log.back(), "runCommandLine netsh wlan start hostednetwork");
}

// A failure that ends while the short-name box is open is shown after the click procedure has
// finished, the short-password box included; never inside another box.
TEST(NetshFailure, FailureDuringAClicksBoxIsShownAfterTheClick) {
    Rig rig;
    rig.clickWifi();
    const CommandTag start = rig.platform.tags.back();
    rig.view.type(nameEdit, "short");
    rig.platform.whileBoxOpen.emplace_back([&] { rig.commandEnded(start, 1); });
    const std::string nameMessage = shown(gbk(u8"名称不长度不能小于8位，请重新输入！"));
    const std::string passwordMessage = shown(gbk(u8"密码长度不能小于8位，请重新输入！"));
    EXPECT_EQ(rig.clickCreate(),
              (CallLog{nameMessage, "setText nameEdit ", "setText passwordEdit ", passwordMessage,
                       shown(report(u8"启动无线热点", u8"1"))}));
    EXPECT_EQ(rig.platform.deepestBoxes, 1);
}

// Failures that end while a report is open are shown one after the other in the order their
// processes ended, each after the box before it has closed; a failure that ends while the box of
// a command that could not start is open likewise waits for it.
TEST(NetshFailure, FailuresAreShownOneAtATimeInTheOrderTheyEnded) {
    Rig rig;
    const std::vector<CommandTag> tags = createStartAndStop(rig);
    rig.platform.whileBoxOpen.emplace_back([&] {
        rig.commandEnded(tags[2], 2);
        rig.commandEnded(tags[0], 0); // succeeded: nothing to show
        rig.commandEnded(tags[1], 3);
    });
    rig.platform.whileBoxOpen.emplace_back([&] { rig.commandEnded(tags[0], 4); });
    EXPECT_EQ(
        rig.lastCommandEnded(1),
        (CallLog{shown(report(u8"停止无线热点", u8"1")), shown(report(u8"停止无线热点", u8"2")),
                 shown(report(u8"启动无线热点", u8"3")), shown(report(u8"创建无线热点", u8"4"))}));
    EXPECT_EQ(rig.platform.deepestBoxes, 1);

    rig.platform.commandsStart = false;
    rig.platform.whileBoxOpen.emplace_back([&] { rig.commandEnded(tags[1], 5); });
    EXPECT_EQ(rig.clickWifi(), (CallLog{gbk(u8"setCaption wifiButton 停止"),
                                        "runCommandLine netsh wlan start hostednetwork",
                                        gbk(u8"setCaption wifiButton 启动"),
                                        shown(gbk(u8"无法运行 netsh 命令，请检查后重试！")),
                                        shown(report(u8"启动无线热点", u8"5"))}));
    EXPECT_EQ(rig.platform.deepestBoxes, 1);
}

// Ends are taken from the platform one at a time: commands that had all ended when the window was
// told are reported in the order they ended even when the window is told again inside the first
// report's box, and one that ends while a later report is open comes after all of them. Taken
// all at once, the ones left over would come after those taken inside the box.
TEST(NetshFailure, EndsTakenInsideABoxDoNotOvertakeEarlierOnes) {
    Rig rig;
    const std::vector<CommandTag> tags = createStartAndStop(rig);
    rig.platform.ended = {{tags[2], 1}, {tags[0], 0}, {tags[1], 2}, {99, 3}, {tags[0], 4}};
    rig.platform.whileBoxOpen.emplace_back([&] { rig.controller.onCommandsEnded(); });
    rig.platform.whileBoxOpen.emplace_back([&] { rig.commandEnded(tags[1], 5); });
    EXPECT_EQ(
        rig.logOf([&] { rig.controller.onCommandsEnded(); }),
        (CallLog{shown(report(u8"停止无线热点", u8"1")), shown(report(u8"启动无线热点", u8"2")),
                 shown(report(u8"创建无线热点", u8"4")), shown(report(u8"启动无线热点", u8"5"))}));
    EXPECT_EQ(rig.platform.deepestBoxes, 1);
    EXPECT_TRUE(rig.platform.ended.empty());

    // Told when nothing has ended, the controller shows nothing.
    EXPECT_TRUE(rig.logOf([&] { rig.controller.onCommandsEnded(); }).empty());
}

// A turn that ends the program (here for want of memory) shows the runtime error's box, whose
// message loop still dispatches what arrives: a failure or a click that comes then is dropped,
// and no box opens over the error's.
TEST(NetshFailure, NothingRunsWhileTheRuntimeErrorBoxIsOpen) {
    struct Row {
        const char* what;
        std::size_t failsFrom; // bytes of a text that cannot be had
        std::function<void(Rig&)> turn;
        std::string error;
    };
    const Row table[] = {
        {"a click", 60, [](Rig& rig) { rig.clickCreate(); },
         gbk(u8"reportRuntimeError 0 分配 68 字节内存失败!")},
        {"a report", 90, [](Rig& rig) { rig.lastCommandEnded(1); },
         gbk(u8"reportRuntimeError 0 分配 95 字节内存失败!")},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        Rig rig;
        rig.view.type(nameEdit, "HomeNet8");
        rig.view.type(passwordEdit, "12345678");
        rig.clickWifi();
        const CommandTag start = rig.platform.tags.back();
        std::optional<test::ScopedBlockFailure> outOfMemory;
        rig.platform.whileBoxOpen.emplace_back([&] {
            outOfMemory.reset(); // what arrives now could be had
            rig.platform.ended.push_back({start, 2});
            rig.controller.onCommandsEnded();
            rig.controller.onWifiButtonClick();
            rig.controller.onCreateButtonClick();
        });
        outOfMemory.emplace(row.failsFrom);
        const auto before = static_cast<std::ptrdiff_t>(rig.log.size());
        EXPECT_THROW(row.turn(rig), ProcessEnded);
        const CallLog calls(rig.log.begin() + before, rig.log.end());
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), row.error) << "nothing after the error";
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.starts_with("showMessage"); }),
                  0);
        EXPECT_EQ(rig.platform.deepestBoxes, 1);
        EXPECT_TRUE(rig.platform.ended.empty()) << "the end is taken and dropped";
    }
}

// A click that arrives while a report is open (a click posted to the button, which the box's
// loop dispatches) runs after the box has closed, never in the middle of it.
TEST(NetshFailure, ClickDuringAReportRunsAfterIt) {
    Rig rig;
    rig.clickWifi();
    rig.platform.whileBoxOpen.emplace_back([&] { rig.controller.onWifiButtonClick(); });
    EXPECT_EQ(rig.lastCommandEnded(1),
              (CallLog{shown(report(u8"启动无线热点", u8"1")), gbk(u8"setCaption wifiButton 启动"),
                       "runCommandLine netsh wlan stop hostednetwork"}));

    // The turns are all taken: the next failure is shown at once.
    EXPECT_EQ(rig.lastCommandEnded(7), CallLog{shown(report(u8"停止无线热点", u8"7"))});
}

// A report (94 bytes and the zero here) that cannot be put together for want of memory ends
// the program with the runtime error, like a click; nothing is shown.
TEST(NetshFailure, ExhaustedMemoryForTheReportIsARuntimeError) {
    Rig rig;
    rig.clickWifi();
    const test::ScopedBlockFailure outOfMemory(50);
    EXPECT_THROW(rig.lastCommandEnded(1), ProcessEnded);
    EXPECT_EQ(rig.log.back(), gbk(u8"reportRuntimeError 0 分配 95 字节内存失败!"));
}

} // namespace
} // namespace wavoro
