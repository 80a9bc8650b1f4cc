// Scoped ownership of a system handle, and the kernel handles (files, processes, threads, waits)
// that the program and the skin engine open: each is released on every path. Nothing here throws
// or allocates.
#pragma once

#include <windows.h>

#include <utility>

namespace wavoro {

// A handle owned by the scope, released with Release (a function object taking the handle).
template <typename H, typename Release>
class Owned {
public:
    Owned() = default;
    explicit Owned(H handle) : handle_(handle) {}
    ~Owned() { reset(); }
    Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    void reset(H handle = nullptr) {
        if (handle_ != nullptr) {
            Release{}(handle_);
        }
        handle_ = handle;
    }
    [[nodiscard]] H get() const { return handle_; }

private:
    H handle_ = nullptr;
};

struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// A kernel object's handle (file, process, thread), closed with CloseHandle. Either value the
// system gives for none, null or INVALID_HANDLE_VALUE (CreateFileA), is kept as null.
class KernelHandle : public Owned<HANDLE, CloseKernelHandle> {
public:
    KernelHandle() = default;
    explicit KernelHandle(HANDLE handle)
        : Owned(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    [[nodiscard]] bool valid() const { return get() != nullptr; }
};

} // namespace wavoro
