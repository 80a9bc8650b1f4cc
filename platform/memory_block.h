// Where the program's operator new and delete (operator_new.cpp) take their blocks from:
// memory_block.cpp, the C heap, in the program; a heap that fails on demand in test programs
// (tests/support/failing_memory_block.h), linked in its place.
#pragma once

#include <cstddef>

namespace wavoro {

// A null result is exhausted memory, which operator new turns into MemoryExhausted with the
// size. `alignment` is 0 for the ordinary alignment, else a power of two beyond it.
[[nodiscard]] void* obtainBlock(std::size_t size, std::size_t alignment) noexcept;
void releaseBlock(void* block, std::size_t alignment) noexcept;

} // namespace wavoro
