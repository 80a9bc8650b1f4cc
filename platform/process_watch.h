// The processes started without waiting, each watched until it ends, without blocking the
// window's thread: a wait of the system's thread pool fires once when the process ends, and its
// callback does nothing but post processEndedMessage, with the watch's number, to the window
// that hears of ended processes. On the window's thread the number is then taken back
// (takeEnded): the exit code is read, the wait and the process handle released, and the tag the
// process was started with comes back with the code.
#pragma once

#include "platform/gdi.h"
#include "platform/platform_services.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wavoro {

// Posted to the window when a watched process has ended; wParam is the watch's number.
inline constexpr UINT processEndedMessage = WM_APP + 0x101;

// A process that has ended: the tag it was started with and its exit code.
struct ProcessEnd {
    CommandTag tag = 0;
    std::uint32_t exitCode = 0;
};

class ProcessWatches {
public:
    ProcessWatches() = default;
    ~ProcessWatches() { releaseAll(); }
    ProcessWatches(const ProcessWatches&) = delete;
    ProcessWatches& operator=(const ProcessWatches&) = delete;

    // The window that hears of ended processes; without one no process is watched.
    void setWindow(HWND window) { window_ = window; }

    // Takes over the process handle and watches the process. Without a window, or when the
    // wait cannot be made, the handle is closed and the end goes unheard.
    void watch(gdi::KernelHandle process, CommandTag tag);

    // For a processEndedMessage: the ended process of that number, its wait and handle
    // released; none for a number that is no watch (already taken).
    [[nodiscard]] std::optional<ProcessEnd> takeEnded(std::uintptr_t number);

    // Releases every wait and handle; processes still running are left running.
    void releaseAll() noexcept;

    // Processes watched now.
    [[nodiscard]] std::size_t count() const { return watches_.size(); }

private:
    // The wait removed with UnregisterWaitEx(INVALID_HANDLE_VALUE), which returns once a
    // callback that is running has returned, so that what it reads can be freed after it.
    struct RemoveWait {
        void operator()(HANDLE wait) const { UnregisterWaitEx(wait, INVALID_HANDLE_VALUE); }
    };
    using Wait = gdi::Owned<HANDLE, RemoveWait>;

    // What the callback reads: set before the wait is made. The wait is declared last, so that
    // it is removed before the process handle is closed.
    struct Watch {
        HWND window;
        std::uintptr_t number;
        CommandTag tag;
        gdi::KernelHandle process;
        Wait wait;
    };
    static void CALLBACK ended(void* context, BOOLEAN timedOut);

    HWND window_ = nullptr;
    std::uintptr_t nextNumber_ = 1;
    std::vector<std::unique_ptr<Watch>> watches_;
};

} // namespace wavoro
