// The processes started without waiting, each watched until it ends, without blocking the
// window's thread: a wait of the system's thread pool fires once when the process ends, and its
// callback does nothing but give the end its place in the order of ends and post
// processEndedMessage to the window that hears of ended processes. On the window's thread the
// ends are then taken one at a time (takeFirstSeenEnd), in the order they were seen: the exit
// code is read, the wait and the process handle released, and the tag the process was started
// with comes back with the code.
//
// A message is only a sign that there may be an end to take, and names no process; only a
// process that has ended is taken. So a post that fails (a full queue) costs nothing but time: a
// timer on the window posts the message again every second for as long as a process is watched, and
// a process whose wait could not be made at all is heard of the same way.
#pragma once

#include "common/owned_handle.h"
#include "hotspot/platform_services.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wavoro {

// Posted to the window when a watched process may have ended, by a watch's wait or by the timer;
// wParam and lParam are 0.
inline constexpr UINT processEndedMessage = WM_APP + 0x101;

class ProcessWatches {
public:
    // How a wait is made: RegisterWaitForSingleObject, or for a test one that fails; and how an
    // exit code is read: GetExitCodeProcess, or one that fails.
    using RegisterWait = decltype(&RegisterWaitForSingleObject);
    using ReadExitCode = decltype(&GetExitCodeProcess);

    explicit ProcessWatches(RegisterWait registerWait = RegisterWaitForSingleObject,
                            ReadExitCode readExitCode = GetExitCodeProcess)
        : registerWait_(registerWait), readExitCode_(readExitCode) {}
    ~ProcessWatches() { releaseAll(); }
    ProcessWatches(const ProcessWatches&) = delete;
    ProcessWatches& operator=(const ProcessWatches&) = delete;

    // The window that hears of ended processes, a window of the calling thread, set before the
    // first process is watched; without one no process is watched.
    void setWindow(HWND window) { window_ = window; }

    // Takes over the process handle and watches the process. Without a window the handle is
    // closed and the end goes unheard.
    void watch(KernelHandle process, CommandTag tag);

    // Of the watched processes that have ended, the one whose end was seen first (by its wait, or
    // by an earlier take that found it ended), its wait and handle released; none while every
    // one still runs. An exit code that cannot be read comes back as the system's error code of
    // the read (4294967295 if it gives none): never as 0, which would pass for success.
    [[nodiscard]] std::optional<CommandEnd> takeFirstSeenEnd();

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
    using Wait = Owned<HANDLE, RemoveWait>;

    // What the callback reads and writes: set before the wait is made. The wait is declared
    // last, so that it is removed before the process handle is closed.
    struct Watch {
        // The watch's place in the order of ends: the first to see the end, the wait's callback
        // or the window's thread, takes the next number of `ends` (from 1) for it; later calls
        // give the same place.
        std::uint32_t takePlaceInEnds() noexcept;

        HWND window = nullptr;
        CommandTag tag = 0;
        std::atomic<std::uint32_t>* ends = nullptr; // the places given so far
        std::atomic<std::uint32_t> place{0};        // 0 until the end has been seen
        KernelHandle process;
        Wait wait;
    };
    static void CALLBACK ended(void* context, BOOLEAN timedOut);
    static void CALLBACK remind(HWND window, UINT message, UINT_PTR timer, DWORD time);
    void stopReminding() noexcept;

    RegisterWait registerWait_;
    ReadExitCode readExitCode_;
    HWND window_ = nullptr;
    std::atomic<std::uint32_t> ends_{0}; // places given so far
    bool reminding_ = false;             // the timer runs
    std::vector<std::unique_ptr<Watch>> watches_;
};

} // namespace wavoro
