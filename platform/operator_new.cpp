// The program's global operator new and delete, every replaceable form: blocks of the C heap,
// each asked for only once blockAllowed (hotspot/memory_block.h) allows it, and a block that
// cannot be had raises MemoryExhausted with the size asked for, so that exhausted memory anywhere
// in the program is reported with its size.
#include "hotspot/memory_block.h"
#include "hotspot/memory_exhausted.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(_WIN32)
#include <malloc.h>
#endif

namespace {

using wavoro::blockAllowed;
using wavoro::MemoryExhausted;

std::size_t alignmentOf(std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment);
}

// A block of the C heap, null when none can be had or it may not be asked for. `alignment` is 0
// for the ordinary alignment, else a power of two beyond it.
void* obtainBlock(std::size_t size, std::size_t alignment) noexcept {
    if (!blockAllowed(size)) {
        return nullptr;
    }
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

void releaseBlock(void* block, std::size_t alignment) noexcept {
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

void* obtainOrThrow(std::size_t size, std::size_t alignment) {
    if (void* block = obtainBlock(size, alignment)) {
        return block;
    }
    throw MemoryExhausted(size);
}

} // namespace
void* operator new(std::size_t size) {
    return obtainOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return obtainOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return obtainOrThrow(size, alignmentOf(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return obtainOrThrow(size, alignmentOf(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return obtainBlock(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return obtainBlock(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return obtainBlock(size, alignmentOf(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return obtainBlock(size, alignmentOf(alignment));
}

void operator delete(void* block) noexcept {
    releaseBlock(block, 0);
}
void operator delete[](void* block) noexcept {
    releaseBlock(block, 0);
}
void operator delete(void* block, std::size_t) noexcept {
    releaseBlock(block, 0);
}
void operator delete[](void* block, std::size_t) noexcept {
    releaseBlock(block, 0);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    releaseBlock(block, 0);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    releaseBlock(block, 0);
}
void operator delete(void* block, std::align_val_t alignment) noexcept {
    releaseBlock(block, alignmentOf(alignment));
}
void operator delete[](void* block, std::align_val_t alignment) noexcept {
    releaseBlock(block, alignmentOf(alignment));
}
void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
    releaseBlock(block, alignmentOf(alignment));
}
void operator delete[](void* block, std::size_t, std::align_val_t alignment) noexcept {
    releaseBlock(block, alignmentOf(alignment));
}
void operator delete(void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    releaseBlock(block, alignmentOf(alignment));
}
void operator delete[](void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    releaseBlock(block, alignmentOf(alignment));
}
