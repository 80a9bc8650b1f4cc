// The banner picture: a JPEG decoded from memory into pixels ready for a 32-bit DIB.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace wavoro {

// Bytes the decoder writes every one of: made without being zeroed first. Only making an
// element without a value differs from std::allocator; the rest is its own.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    UninitialisedAllocator() = default;
    template <class U>
    explicit UninitialisedAllocator(const UninitialisedAllocator<U>& /*other*/) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
};

struct DecodedPicture {
    int width = 0;
    int height = 0;
    // Top-down rows of blue, green, red and one unused byte per pixel, no padding.
    std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> pixels;
};

// None when the bytes are no JPEG that libjpeg can decode (truncated, corrupt, unsupported);
// nothing is reported and the process is never ended.
[[nodiscard]] std::optional<DecodedPicture> decodeJpeg(std::span<const unsigned char> bytes);

} // namespace wavoro
