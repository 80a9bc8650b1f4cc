// The types every part of the program shares: texts, element ids, property numbers and values.
// Portable, and nothing else: the parts include this rather than the interfaces that use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace wavoro {

// Texts everywhere are bytes in code page 936 (GBK); an ASCII character is one byte,
// a Chinese character two. Lengths count bytes.
using Text = std::string;

using ElementId = std::uint32_t;
using PropertyNumber = int;

// A control property value: none, a flag (visible, disabled ...), a number (places, sizes and
// 0x00BBGGRR colours, which need the full unsigned 32-bit range next to signed places), or a text.
using PropertyValue = std::variant<std::monostate, bool, std::int64_t, Text>;

// Bytes before the terminating zero.
[[nodiscard]] inline std::size_t textByteLength(std::string_view text) {
    const std::size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text.size() : zero;
}

} // namespace wavoro
