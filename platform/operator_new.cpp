// The program's global operator new and delete, every replaceable form: blocks come from
// obtainBlock, and a block that cannot be had raises MemoryExhausted with the size asked for,
// so that exhausted memory anywhere in the program is reported with its size.
#include "hotspot/memory_exhausted.h"
#include "platform/memory_block.h"

#include <cstddef>
#include <new>

namespace {

using wavoro::MemoryExhausted;
using wavoro::obtainBlock;
using wavoro::releaseBlock;

std::size_t alignmentOf(std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment);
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
