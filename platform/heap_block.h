// Blocks of the C heap, as obtainBlock and releaseBlock (memory_block.h) take them: null when
// none can be had; `alignment` 0 for the ordinary alignment, else a power of two beyond it.
#pragma once

#include <cstddef>

namespace wavoro {

[[nodiscard]] void* obtainHeapBlock(std::size_t size, std::size_t alignment) noexcept;
void releaseHeapBlock(void* block, std::size_t alignment) noexcept;

} // namespace wavoro
