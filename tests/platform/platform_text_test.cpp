// The texts of the Windows platform that can be checked without Windows.
#include "platform/program_path.h"
#include "platform/runtime_error_text.h"

#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

namespace wavoro {
namespace {

using test::gbk;

// With code 0 the text has no code line: the heading, a blank line, then the message line, which
// ends in CRLF.
TEST(RuntimeErrorText, WithoutCodeHasNoCodeLine) {
    const Text message = gbk(u8"无法找到指定DLL库文件“jedata.dll”中的输出命令“SkinH_AttachEx”");
    EXPECT_EQ(runtimeErrorText(0, message),
              gbk(u8"运行时出错!\r\n\r\n错误信息：") + message + "\r\n");
}

// A nonzero code gets a line of its own, written in decimal, between the heading and the message,
// each followed by a blank line.
TEST(RuntimeErrorText, WithCodeHasTheCodeLineInDecimal) {
    EXPECT_EQ(
        runtimeErrorText(6, gbk(u8"调用DLL命令后发现堆栈错误")),
        gbk(u8"运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"));
    // A negative code keeps its minus sign, and an empty message still leaves the message line
    // with its CRLF.
    EXPECT_EQ(runtimeErrorText(-12, ""),
              gbk(u8"运行时出错!\r\n\r\n错误代码：-12\r\n\r\n错误信息：\r\n"));
}

TEST(RuntimeErrorText, Captions) {
    EXPECT_EQ(runtimeErrorCaption, gbk(u8"错误"));
    EXPECT_EQ(messageCaption, gbk(u8"信息："));
    // Checks the caption byte for byte, so the encoding helper is not its only witness.
    EXPECT_EQ(messageCaption, "\xD0\xC5\xCF\xA2\xA3\xBA");
}

// Either slash counts as a separator, and a bare file name has an empty directory.
TEST(ProgramPath, DirectoryPartWithoutTrailingSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\Wavoro\\wavoro.exe", "C:\\Program Files\\Wavoro"},
        {"C:\\wavoro.exe", "C:\\"}, // the root keeps its separator to stay the root
        {"\\\\server\\share\\wavoro.exe", "\\\\server\\share"},
        {"Z:/build/win64/wavoro.exe", "Z:/build/win64"},
        {"wavoro.exe", ""},
    };
    for (const auto& [path, directory] : cases) {
        // Streaming the path names the failing case in the report.
        EXPECT_EQ(directoryOf(path), directory) << path;
    }
}

} // namespace
} // namespace wavoro
