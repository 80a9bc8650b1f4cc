#include "tests/hotspot/failing_text_block.h"

#include "hotspot/memory_block.h"

#include <limits>

namespace wavoro {

namespace {

constexpr std::size_t noFailure = std::numeric_limits<std::size_t>::max();

// Smallest block size that a test has made fail; noFailure when none fails.
std::size_t failingBlockSize = noFailure;

} // namespace

bool blockAllowed(std::size_t bytes) noexcept {
    return bytes < failingBlockSize;
}

ScopedTextAllocationFailure::ScopedTextAllocationFailure(std::size_t fromBytes) noexcept
    : previous_(failingBlockSize) {
    failingBlockSize = fromBytes;
}

ScopedTextAllocationFailure::~ScopedTextAllocationFailure() {
    failingBlockSize = previous_;
}

} // namespace wavoro
