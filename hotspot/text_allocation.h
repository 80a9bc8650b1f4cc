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
// terminating zero. Throws MemoryExhausted when the block cannot be had, or may not be asked for
// (blockAllowed, memory_block.h).
[[nodiscard]] Text allocateText(std::size_t length);

} // namespace wavoro
