// The one allocation behind every text the hotspot logic builds, and the error it raises when
// memory for a text cannot be had.
#pragma once

#include "hotspot/memory_exhausted.h"
#include "hotspot/types.h"

#include <cstddef>

namespace wavoro {

// a + b, the length of a text made of two parts; throws MemoryExhausted (with the largest
// size) when the sum does not fit.
[[nodiscard]] std::size_t addTextLengths(std::size_t a, std::size_t b);

// A new text of `length` bytes for the caller to fill, in one block with room for the
// terminating zero. Throws MemoryExhausted when the block cannot be had.
[[nodiscard]] Text allocateText(std::size_t length);

// For tests: while an object of this type lives, every text allocation of a block of
// `fromBytes` bytes or more fails as if memory were exhausted.
class ScopedTextAllocationFailure {
public:
    explicit ScopedTextAllocationFailure(std::size_t fromBytes) noexcept;
    ~ScopedTextAllocationFailure();
    ScopedTextAllocationFailure(const ScopedTextAllocationFailure&) = delete;
    ScopedTextAllocationFailure& operator=(const ScopedTextAllocationFailure&) = delete;

private:
    std::size_t previous_;
};

} // namespace wavoro
