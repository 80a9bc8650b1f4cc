// The program's blocks come from the C heap as they are.
#include "platform/memory_block.h"

#include "platform/heap_block.h"

namespace wavoro {

void* obtainBlock(std::size_t size, std::size_t alignment) noexcept {
    return obtainHeapBlock(size, alignment);
}

void releaseBlock(void* block, std::size_t alignment) noexcept {
    releaseHeapBlock(block, alignment);
}

} // namespace wavoro
