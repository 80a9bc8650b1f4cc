// The blocks behind operator new in a test program: the C heap, except where the test has asked
// for exhausted memory. Linked in place of the program's own (platform/memory_block.cpp), so
// that the program's operator new and everything above it run as in the product.
#pragma once

#include <cstddef>

namespace wavoro::test {

// From now on every block of `bytes` or more fails.
void failBlocksFrom(std::size_t bytes) noexcept;
// After `count` more blocks every block fails.
void failAfterBlocks(std::size_t count) noexcept;
// Every block can be had again.
void stopFailing() noexcept;

// A program started with the environment variable WAVORO_TEST_MEMORY takes its plan from it,
// at its first block: "from:BYTES" or "after:COUNT" as above, or "file:PATH", every block
// failing while the file PATH exists (Windows); "from:BYTES;file:PATH" fails the blocks of
// BYTES or more while the file exists.
inline constexpr char memoryPlanVariable[] = "WAVORO_TEST_MEMORY";

} // namespace wavoro::test
