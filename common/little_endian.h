// Little-endian numbers in byte buffers, as the file formats the program and the engine read
// store them (icon files, byte-array constants, skin files). Portable; no alignment needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace wavoro {

// The unsigned number of sizeof(T) bytes at p, lowest byte first.
template <class T>
[[nodiscard]] constexpr T readLittleEndian(const unsigned char* p) {
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        value = static_cast<T>(static_cast<T>(value << 8) | p[i]);
    }
    return value;
}

[[nodiscard]] constexpr std::uint16_t readU16(const unsigned char* p) {
    return readLittleEndian<std::uint16_t>(p);
}
[[nodiscard]] constexpr std::uint32_t readU32(const unsigned char* p) {
    return readLittleEndian<std::uint32_t>(p);
}

// The same at an offset into a buffer; the caller has checked that the bytes are there.
[[nodiscard]] constexpr std::uint16_t readU16(std::span<const unsigned char> bytes,
                                              std::size_t at) {
    return readU16(bytes.data() + at);
}
[[nodiscard]] constexpr std::uint32_t readU32(std::span<const unsigned char> bytes,
                                              std::size_t at) {
    return readU32(bytes.data() + at);
}

} // namespace wavoro
