// Text allocations that fail on demand, for the tests of the hotspot logic. The test program
// links failing_text_block.cpp, whose blockAllowed takes the place of the program's
// (hotspot/memory_block.cpp), so that allocateText and everything above it run as in the program.
#pragma once

#include <cstddef>

namespace wavoro {

// While an object of this type lives, every text allocation of a block of `fromBytes` bytes or
// more fails as if memory were exhausted.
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
