#include "hotspot/runtime_error_text.h"

#include "hotspot/memory_exhausted.h"

#include <exception>

namespace wavoro {

namespace {

constexpr std::string_view lineBreak = "\r\n";

} // namespace

AllocationFailureMessage::AllocationFailureMessage(std::size_t requestedBytes) noexcept {
    const std::size_t slot = allocationFailedMessage.find("%d");
    text_.append(allocationFailedMessage.substr(0, slot));
    text_.appendNumber(requestedBytes);
    text_.append(allocationFailedMessage.substr(slot + 2));
}

CurrentExceptionMessage::CurrentExceptionMessage() noexcept {
    try {
        throw;
    } catch (const MemoryExhausted& exhausted) {
        text_.append(AllocationFailureMessage(exhausted.requestedBytes()).text());
    } catch (const std::exception& exception) {
        text_.append(unhandledExceptionMessage);
        text_.append(exception.what());
    } catch (...) {
        text_.append(unhandledExceptionMessage);
        text_.append("?");
    }
}

RuntimeErrorText::RuntimeErrorText(int code, std::string_view message) noexcept {
    text_.append("\xd4\xcb\xd0\xd0\xca\xb1\xb3\xf6\xb4\xed!\r\n\r\n"); // 运行时出错!
    if (code != 0) {
        text_.append("\xb4\xed\xce\xf3\xb4\xfa\xc2\xeb\xa3\xba"); // 错误代码：
        text_.appendNumber(code);
        text_.append("\r\n\r\n");
    }
    text_.append("\xb4\xed\xce\xf3\xd0\xc5\xcf\xa2\xa3\xba"); // 错误信息：
    text_.append(message, lineBreak.size());
    text_.append(lineBreak);
}

} // namespace wavoro
