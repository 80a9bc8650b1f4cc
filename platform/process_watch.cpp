#include "platform/process_watch.h"

#include <utility>

namespace wavoro {

namespace {

// The timer that posts processEndedMessage while a process is watched; its number is the
// message's, so it meets no other timer of the window.
constexpr UINT_PTR reminderTimer = processEndedMessage;
constexpr UINT reminderMilliseconds = 1000;

} // namespace

std::uint32_t ProcessWatches::Watch::takePlaceInEnds() noexcept {
    std::uint32_t seen = place.load();
    if (seen == 0) {
        const std::uint32_t next = ends->fetch_add(1) + 1;
        // The other side may have come first; then `seen` becomes its place.
        seen = place.compare_exchange_strong(seen, next) ? next : seen;
    }
    return seen;
}

void ProcessWatches::watch(KernelHandle process, CommandTag tag) {
    if (window_ == nullptr) {
        return;
    }
    watches_.reserve(watches_.size() + 1);
    auto watch = std::make_unique<Watch>();
    watch->window = window_;
    watch->tag = tag;
    watch->ends = &ends_;
    watch->process = std::move(process);
    HANDLE wait = nullptr;
    if (registerWait_(&wait, watch->process.get(), ended, watch.get(), INFINITE,
                      WT_EXECUTEONLYONCE)) {
        watch->wait.reset(wait);
    }
    watches_.push_back(std::move(watch)); // room reserved above: does not throw
    if (!reminding_) {
        reminding_ = SetTimer(window_, reminderTimer, reminderMilliseconds, remind) != 0;
    }
}

void CALLBACK ProcessWatches::ended(void* context, BOOLEAN /*timedOut*/) {
    auto* watch = static_cast<Watch*>(context);
    watch->takePlaceInEnds();
    PostMessageA(watch->window, processEndedMessage, 0, 0);
}

void CALLBACK ProcessWatches::remind(HWND window, UINT /*message*/, UINT_PTR /*timer*/,
                                     DWORD /*time*/) {
    PostMessageA(window, processEndedMessage, 0, 0);
}

std::optional<CommandEnd> ProcessWatches::takeFirstSeenEnd() {
    auto first = watches_.end();
    std::uint32_t firstPlace = 0;
    for (auto w = watches_.begin(); w != watches_.end(); ++w) {
        if (WaitForSingleObject((*w)->process.get(), 0) != WAIT_OBJECT_0) {
            continue; // still running
        }
        const std::uint32_t place = (*w)->takePlaceInEnds();
        if (first == watches_.end() || place < firstPlace) {
            first = w;
            firstPlace = place;
        }
    }
    if (first == watches_.end()) {
        return std::nullopt;
    }
    DWORD code = 0;
    if (!readExitCode_((*first)->process.get(), &code)) {
        const DWORD error = GetLastError();
        code = error != 0 ? error : ~DWORD{0};
    }
    const CommandEnd end{(*first)->tag, code};
    watches_.erase(first); // the wait removed, then the handle closed
    if (watches_.empty()) {
        stopReminding();
    }
    return end;
}

void ProcessWatches::releaseAll() noexcept {
    watches_.clear();
    stopReminding();
}

void ProcessWatches::stopReminding() noexcept {
    if (reminding_) {
        KillTimer(window_, reminderTimer);
        reminding_ = false;
    }
}

} // namespace wavoro
