// Whether a text block may be asked for: the one question allocateText puts before it allocates.
#pragma once

#include <cstddef>

namespace wavoro {

// Whether a text block of `bytes` bytes may be asked for at all; allocateText fails the others
// as if memory were exhausted. In the program every block may (text_block.cpp, alone in its
// file so that a test program can link its own in its place: tests/hotspot/failing_text_block.h).
[[nodiscard]] bool textBlockAllowed(std::size_t bytes) noexcept;

} // namespace wavoro
