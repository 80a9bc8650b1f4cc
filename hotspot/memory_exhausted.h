// Exhausted memory: the one exception of a failed allocation in the program, carrying the size
// that was asked for. The program's operator new raises it too (platform/operator_new.cpp).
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

} // namespace wavoro
