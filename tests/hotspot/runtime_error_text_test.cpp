// The texts of the runtime error box, put together without memory of their own.
#include "hotspot/memory_exhausted.h"
#include "hotspot/runtime_error_text.h"

#include "tests/support/text_bytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace wavoro {
namespace {

using test::gbk;

TEST(RuntimeErrorText, WithoutCodeHasNoCodeLine) {
    const std::string message =
        gbk(u8"无法找到指定DLL库文件“jedata.dll”中的输出命令“SkinH_AttachEx”");
    const RuntimeErrorText text(0, message);
    EXPECT_EQ(text.text(), gbk(u8"运行时出错!\r\n\r\n错误信息：") + message + "\r\n");
    EXPECT_EQ(std::string(text.c_str()), text.text());
}

TEST(RuntimeErrorText, WithCodeHasTheCodeLineInDecimal) {
    EXPECT_EQ(
        RuntimeErrorText(6, gbk(u8"调用DLL命令后发现堆栈错误")).text(),
        gbk(u8"运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"));
    EXPECT_EQ(RuntimeErrorText(-12, "").text(),
              gbk(u8"运行时出错!\r\n\r\n错误代码：-12\r\n\r\n错误信息：\r\n"));
    EXPECT_EQ(RuntimeErrorText(INT_MIN, "").text(),
              gbk(u8"运行时出错!\r\n\r\n错误代码：-2147483648\r\n\r\n错误信息：\r\n"));
}

// The box's text has a fixed room: a longer message is cut between two characters, never
// inside a double-byte one, and the last line break always follows.
TEST(RuntimeErrorText, LongMessageIsCutAtACharacter) {
    const std::string head = gbk(u8"运行时出错!\r\n\r\n错误信息：");
    const std::size_t room = RuntimeErrorText::capacity - head.size() - 2;
    for (const std::size_t ascii : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(ascii);
        std::string message(ascii, 'a');
        while (message.size() < 3 * room) {
            message += gbk(u8"热点");
        }
        const RuntimeErrorText text(0, message);
        const std::size_t kept = (room - ascii) / 2 * 2 + ascii;
        EXPECT_EQ(text.text(), head + message.substr(0, kept) + "\r\n");
        EXPECT_LE(text.text().size(), RuntimeErrorText::capacity);
    }
}

TEST(RuntimeErrorText, Captions) {
    EXPECT_EQ(runtimeErrorCaption, gbk(u8"错误"));
    EXPECT_EQ(messageCaption, gbk(u8"信息："));
    EXPECT_EQ(messageCaption, "\xD0\xC5\xCF\xA2\xA3\xBA");
    EXPECT_EQ(allocationFailedMessage, gbk(u8"分配 %d 字节内存失败!"));
    EXPECT_EQ(unhandledExceptionMessage, gbk(u8"未处理的异常："));
}

// What the runtime error says of the exception that ends the program: exhausted memory with
// the size asked for, anything else with what it says of itself.
TEST(RuntimeErrorText, MessageOfTheCurrentException) {
    const auto messageOf = [](auto exception) {
        try {
            throw exception;
        } catch (...) {
            return std::string(CurrentExceptionMessage().text());
        }
    };
    EXPECT_EQ(messageOf(MemoryExhausted(68)), gbk(u8"分配 68 字节内存失败!"));
    EXPECT_EQ(messageOf(MemoryExhausted(SIZE_MAX)),
              gbk(u8"分配 ") + std::to_string(SIZE_MAX) + gbk(u8" 字节内存失败!"));
    EXPECT_EQ(messageOf(std::runtime_error("bad form")), gbk(u8"未处理的异常：bad form"));
    EXPECT_EQ(messageOf(std::runtime_error(std::string(1000, 'x'))),
              gbk(u8"未处理的异常：") + std::string(256 - 14, 'x'));
    EXPECT_EQ(messageOf(42), gbk(u8"未处理的异常：?"));
}

} // namespace
} // namespace wavoro
