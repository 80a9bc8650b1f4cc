#include "platform/heap_block.h"

#include <cstdlib>

#if defined(_WIN32)
#include <malloc.h>
#endif

namespace wavoro {

void* obtainHeapBlock(std::size_t size, std::size_t alignment) noexcept {
    if (size == 0) {
        size = 1; // every new gives a distinct block
    }
    if (alignment == 0) {
        return std::malloc(size);
    }
#if defined(_WIN32)
    return _aligned_malloc(size, alignment);
#else
    // aligned_alloc takes whole multiples of the alignment only.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return rounded < size ? nullptr : std::aligned_alloc(alignment, rounded);
#endif
}

void releaseHeapBlock(void* block, std::size_t alignment) noexcept {
#if defined(_WIN32)
    if (alignment != 0) {
        _aligned_free(block);
        return;
    }
#else
    (void)alignment;
#endif
    std::free(block);
}

} // namespace wavoro
