// The fixed texts must reach netsh and the controls as code page 936 bytes. Expected texts are
// converted from UTF-8 by the C library, not by the compiler.
#include "hotspot/netsh_commands.h"
#include "hotspot/texts.h"
#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

namespace wavoro {
namespace {

using test::fromHex;
using test::gbk;
using test::toHex;

// One row of the table: the name shown by SCOPED_TRACE on a failure, a view of the program's
// constant, the expected bytes built at run time, and a hand-counted size. In code page 936 each
// Chinese character takes two bytes and each ASCII character one, so "启动WIFI" gives 2 × 2 + 4 = 8.
struct FixedText {
    const char* name;
    // A string_view, so its size counts only the constant's own bytes and no terminating zero.
    std::string_view text;
    // Made by gbk from a UTF-8 literal or by fromHex, so the expectation does not depend on the
    // compiler's execution character set.
    std::string expected;
    // A second check, apart from the bytes. For shortNameMessage, 17 Chinese characters and the
    // ASCII "8" give 17 × 2 + 1 = 35.
    std::size_t length;
};

TEST(FixedTexts, AreTheExactCodePage936Bytes) {
    // Commands and actions come from netshCommand, so the test checks the table that the
    // controller actually reads.
    const FixedText table[] = {
        {"create command", netshCommand(HotspotCommand::create).text,
         "netsh wlan set hostednetwork mode=allow ssid=", 45},
        {"close command", netshCommand(HotspotCommand::close).text,
         "netsh wlan set hostednetwork mode=disallow ssid=", 48},
        {"keySeparator", keySeparator, fromHex("20 20 6b 65 79 3d"), 6},
        {"start command", netshCommand(HotspotCommand::start).text,
         "netsh wlan start hostednetwork", 30},
        {"stop command", netshCommand(HotspotCommand::stop).text, "netsh wlan stop hostednetwork",
         29},
        {"createdLineHead", createdLineHead, gbk(u8"您已创建"), 8},
        {"createdLineTail", createdLineTail, gbk(u8"无线热点"), 8},
        {"passwordLineHead", passwordLineHead, gbk(u8"热点密码为："), 12},
        {"createHotspotCaption", createHotspotCaption, gbk(u8"创建无线热点"), 12},
        {"closeHotspotCaption", closeHotspotCaption, gbk(u8"关闭无线热点"), 12},
        {"wifiReadyCaption", wifiReadyCaption, gbk(u8"启动WIFI"), 8},
        {"wifiDisabledCaption", wifiDisabledCaption, gbk(u8"停止WIFI"), 8},
        {"stopWifiCaption", stopWifiCaption, gbk(u8"停止"), 4},
        {"startWifiCaption", startWifiCaption, gbk(u8"启动"), 4},
        {"closedNameCaption", closedNameCaption, gbk(u8"无线热点已关闭！"), 16},
        {"closedPasswordCaption", closedPasswordCaption, "  ", 2},
        {"shortNameMessage", shortNameMessage, gbk(u8"名称不长度不能小于8位，请重新输入！"), 35},
        {"shortPasswordMessage", shortPasswordMessage, gbk(u8"密码长度不能小于8位，请重新输入！"),
         33},
        {"commandNotRunMessage", commandNotRunMessage, gbk(u8"无法运行 netsh 命令，请检查后重试！"),
         35},
        {"netshFailedHead", netshFailedHead, gbk(u8"netsh 未能"), 10},
        {"exitCodeHead", exitCodeHead, gbk(u8"（错误代码 "), 11},
        {"exitCodeTail", exitCodeTail, gbk(u8"）。"), 4},
        {"netshFailedAdvice", netshFailedAdvice,
         gbk(u8"请以管理员身份运行本程序，并确认无线网卡支持承载网络。"), 54},
        {"start action", netshCommand(HotspotCommand::start).action, gbk(u8"启动无线热点"), 12},
        {"stop action", netshCommand(HotspotCommand::stop).action, gbk(u8"停止无线热点"), 12},
        {"messageCaption", messageCaption, gbk(u8"信息："), 6},
        {"runtimeErrorCaption", runtimeErrorCaption, gbk(u8"错误"), 4},
        {"runtimeErrorHead", runtimeErrorHead, gbk(u8"运行时出错!"), 11},
        {"runtimeErrorCodeHead", runtimeErrorCodeHead, gbk(u8"错误代码："), 10},
        {"runtimeErrorMessageHead", runtimeErrorMessageHead, gbk(u8"错误信息："), 10},
        {"allocationFailedMessage", allocationFailedMessage, gbk(u8"分配 %d 字节内存失败!"), 21},
        {"unhandledExceptionMessage", unhandledExceptionMessage, gbk(u8"未处理的异常："), 14},
        {"startWindowFailedMessage", startWindowFailedMessage, gbk(u8"载入启动窗口失败"), 16},
        {"missingFunctionMessage", missingFunctionMessage,
         gbk(u8"无法找到指定DLL库文件“%s”中的输出命令“%s”"), 45},
        {"stackErrorMessage", stackErrorMessage, gbk(u8"调用DLL命令后发现堆栈错误"), 25},
        {"textHeightSample", textHeightSample, gbk(u8"吴"), 2},
        {"openingCurlyQuote", openingCurlyQuote, gbk(u8"“"), 2},
        {"closingCurlyQuote", closingCurlyQuote, gbk(u8"”"), 2},
        {"emptyValueMarker", emptyValueMarker, gbk(u8"(空)"), 4},
        {"emptyValueQuoted", emptyValueQuoted, gbk(u8"\"(空)\""), 6},
        {"emptyValueCurlyQuoted", emptyValueCurlyQuoted, gbk(u8"“(空)”"), 8},
        {"lineBreak", lineBreak, fromHex("0d 0a"), 2},
        {"doubleLineBreak", doubleLineBreak, fromHex("0d 0a 0d 0a"), 4},
    };
    for (const FixedText& row : table) {
        // Names the row in every failure reported inside this iteration.
        SCOPED_TRACE(row.name);
        // Compared as hex text, so a failure prints byte values rather than bytes that the console
        // would show in its own code page.
        EXPECT_EQ(toHex(row.text), toHex(row.expected));
        EXPECT_EQ(row.text.size(), row.length);
    }
}

// The byte values written out in the rules of the program.
TEST(FixedTexts, HoldTheDocumentedByteValues) {
    // "热点密码为" is five two-byte characters, so the bytes from 10 on are the final full-width colon.
    EXPECT_EQ(toHex(passwordLineHead.substr(10)), "a3 ba"); // full-width colon
    EXPECT_EQ(toHex(openingCurlyQuote), "a1 b0");
    EXPECT_EQ(toHex(closingCurlyQuote), "a1 b1");
    // The ASCII parentheses 0x28 and 0x29 enclose the two bytes of the character 空.
    EXPECT_EQ(toHex(emptyValueMarker), "28 bf d5 29");
    EXPECT_EQ(toHex(emptyValueQuoted), "22 28 bf d5 29 22");
    // The same bytes as the opening quote, the marker and the closing quote checked above, in that
    // order.
    EXPECT_EQ(toHex(emptyValueCurlyQuoted), "a1 b0 28 bf d5 29 a1 b1");
    EXPECT_EQ(straightQuoteMarker, '\x60');
    EXPECT_EQ(straightQuote, '\x22');
    EXPECT_EQ(curlyQuoteMarker, '\x7e');
    EXPECT_EQ(escapePrefix, '\x25');
    // Compared as an unsigned value, so the constant's type must compare equal to 0x80u.
    EXPECT_EQ(statusTextColour, 0x80u);
    // Agrees with the "8位" in shortNameMessage and shortPasswordMessage.
    EXPECT_EQ(minimumFieldLength, 8u);
}

} // namespace
} // namespace wavoro
