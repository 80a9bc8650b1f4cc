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

// Whether a text block of `bytes` bytes may be asked for at all; allocateText fails the others
// as if memory were exhausted. In the program every block may (text_block.cpp, alone in its
// file so that a test program can link its own in its place: tests/hotspot/failing_text_block.h).
[[nodiscard]] bool textBlockAllowed(std::size_t bytes) noexcept;

} // namespace wavoro
