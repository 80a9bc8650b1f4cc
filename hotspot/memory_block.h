// Whether a block of memory may be asked for: the one question put before a block is allocated,
// by allocateText for each text and by the program's operator new (platform/operator_new.cpp)
// for each of its blocks.
#pragma once

#include <cstddef>

namespace wavoro {

// Whether a block of `bytes` bytes may be asked for at all; the others fail as if memory were
// exhausted, with MemoryExhausted and their size. In the program every block may
// (memory_block.cpp, alone in its file so that a test program can link its own answer in its
// place: tests/support/failing_memory_block.h, exhausted memory on demand).
[[nodiscard]] bool blockAllowed(std::size_t bytes) noexcept;

} // namespace wavoro
