// Exhausted memory on demand, in a test program: its answer to blockAllowed
// (hotspot/memory_block.h) says no as the test asks, where the program's says yes to every
// block. Linked in place of the program's own (hotspot/memory_block.cpp, the target
// wavoro_failing_memory_block), so that the program's operator new, allocateText and everything
// above them run as in the product.
#pragma once

#include <cstddef>

namespace wavoro::test {

// From now on every block of `bytes` or more fails.
void failBlocksFrom(std::size_t bytes) noexcept;
// After `count` more blocks every block fails. Every question counts: a text counts where
// allocateText asks for it, and again where its string takes a block of the program's operator
// new.
void failAfterBlocks(std::size_t count) noexcept;
// Every block can be had again.
void stopFailing() noexcept;

// While an object of this type lives, every block of `fromBytes` bytes or more fails; then the
// size from which blocks failed before it is back.
class ScopedBlockFailure {
public:
    explicit ScopedBlockFailure(std::size_t fromBytes) noexcept;
    ~ScopedBlockFailure();
    ScopedBlockFailure(const ScopedBlockFailure&) = delete;
    ScopedBlockFailure& operator=(const ScopedBlockFailure&) = delete;

private:
    std::size_t previous_;
};

// A program started with the environment variable WAVORO_TEST_MEMORY takes its plan from it,
// at its first block: "from:BYTES" or "after:COUNT" as above, or "file:PATH", every block
// failing while the file PATH exists (Windows); "from:BYTES;file:PATH" fails the blocks of
// BYTES or more while the file exists.
inline constexpr char memoryPlanVariable[] = "WAVORO_TEST_MEMORY";

} // namespace wavoro::test
