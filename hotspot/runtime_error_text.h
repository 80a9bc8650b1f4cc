// The texts of the runtime error box, put together in buffers of fixed size: reporting a fatal
// error, exhausted memory above all, must not need memory of its own.
#pragma once

#include "hotspot/texts.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace wavoro {

// A zero-terminated text of at most Capacity bytes, built in place. A piece that does not fit
// is cut at a character boundary (a double-byte character is kept whole or left out).
template <std::size_t Capacity>
class FixedText {
public:
    // Appends as much of `piece` as fits while leaving `keepFree` bytes for what follows.
    void append(std::string_view piece, std::size_t keepFree = 0) noexcept {
        const std::size_t limit = Capacity > keepFree ? Capacity - keepFree : 0;
        for (std::size_t i = 0; i < piece.size();) {
            const auto byte = static_cast<unsigned char>(piece[i]);
            const std::size_t n = byte >= 0x81 && byte <= 0xFE && i + 1 < piece.size() ? 2 : 1;
            if (length_ + n > limit) {
                break;
            }
            for (std::size_t k = 0; k < n; ++k) {
                bytes_[length_++] = piece[i + k];
            }
            i += n;
        }
        bytes_[length_] = '\0';
    }
    // Appends an integer in decimal.
    template <class Number>
    void appendNumber(Number value) noexcept {
        std::array<char, 24> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        append({digits.data(), static_cast<std::size_t>(end - digits.data())});
    }

    [[nodiscard]] std::string_view text() const noexcept { return {bytes_.data(), length_}; }
    [[nodiscard]] const char* c_str() const noexcept { return bytes_.data(); }

private:
    std::array<char, Capacity + 1> bytes_{};
    std::size_t length_ = 0;
};

// "分配 %d 字节内存失败!" with the byte count in decimal.
class AllocationFailureMessage {
public:
    explicit AllocationFailureMessage(std::size_t requestedBytes) noexcept;
    [[nodiscard]] std::string_view text() const noexcept { return text_.text(); }

private:
    FixedText<allocationFailedMessage.size() + 20> text_;
};

// The runtime error's message for the exception being handled; to be made inside a catch
// block. Exhausted memory (MemoryExhausted) gives the allocation message with its size, any
// other exception "未处理的异常：" and what it says of itself.
class CurrentExceptionMessage {
public:
    CurrentExceptionMessage() noexcept;
    [[nodiscard]] std::string_view text() const noexcept { return text_.text(); }

private:
    FixedText<256> text_;
};

// The box's text: "运行时出错!", two line breaks, for a code other than 0 "错误代码：" with the
// code in decimal and two line breaks, then "错误信息：", the message and one line break
// (CR LF). A message too long for the box is cut; the last line break always follows.
class RuntimeErrorText {
public:
    RuntimeErrorText(int code, std::string_view message) noexcept;
    [[nodiscard]] std::string_view text() const noexcept { return text_.text(); }
    [[nodiscard]] const char* c_str() const noexcept { return text_.c_str(); }

    static constexpr std::size_t capacity = 2048;

private:
    FixedText<capacity> text_;
};

} // namespace wavoro
