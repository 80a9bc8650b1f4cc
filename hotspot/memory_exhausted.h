// Exhausted memory: the one exception of a failed allocation in the program, carrying the size
// that was asked for, and the program's operator new that raises it.
#pragma once

#include <cstddef>
#include <new>

namespace wavoro {

// A block of `requestedBytes` could not be had. A size that does not fit in std::size_t is
// given as its maximum.
class MemoryExhausted : public std::bad_alloc {
public:
    explicit MemoryExhausted(std::size_t requestedBytes) noexcept
        : requestedBytes_(requestedBytes) {}

    [[nodiscard]] std::size_t requestedBytes() const noexcept { return requestedBytes_; }
    [[nodiscard]] const char* what() const noexcept override { return "memory exhausted"; }

private:
    std::size_t requestedBytes_;
};

// Where the program's operator new and delete take their blocks from: memory_block.cpp, the C
// heap, in the program; a heap that fails on demand in test programs. A null result is
// exhausted memory, which operator new turns into MemoryExhausted with the size. `alignment` is
// 0 for the ordinary alignment, else a power of two beyond it.
[[nodiscard]] void* obtainBlock(std::size_t size, std::size_t alignment) noexcept;
void releaseBlock(void* block, std::size_t alignment) noexcept;

// The C heap (heap_block.cpp).
[[nodiscard]] void* obtainHeapBlock(std::size_t size, std::size_t alignment) noexcept;
void releaseHeapBlock(void* block, std::size_t alignment) noexcept;

} // namespace wavoro
