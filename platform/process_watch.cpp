#include "platform/process_watch.h"

#include <algorithm>

namespace wavoro {

void ProcessWatches::watch(HANDLE process, CommandTag tag) {
    if (window_ == nullptr) {
        CloseHandle(process);
        return;
    }
    std::unique_ptr<Watch> watch;
    try {
        watches_.reserve(watches_.size() + 1);
        watch = std::make_unique<Watch>(Watch{window_, nextNumber_++, tag, process});
    } catch (...) {
        CloseHandle(process);
        throw;
    }
    if (!RegisterWaitForSingleObject(&watch->wait, process, ended, watch.get(), INFINITE,
                                     WT_EXECUTEONLYONCE)) {
        CloseHandle(process);
        return;
    }
    watches_.push_back(std::move(watch)); // room reserved above: does not throw
}

void CALLBACK ProcessWatches::ended(void* context, BOOLEAN /*timedOut*/) {
    const auto* watch = static_cast<const Watch*>(context);
    PostMessageA(watch->window, processEndedMessage, watch->number, 0);
}

std::optional<ProcessEnd> ProcessWatches::takeEnded(std::uintptr_t number) {
    const auto found = std::find_if(watches_.begin(), watches_.end(),
                                    [number](const auto& w) { return w->number == number; });
    if (found == watches_.end()) {
        return std::nullopt;
    }
    Watch& watch = **found;
    DWORD code = 0;
    GetExitCodeProcess(watch.process, &code);
    const ProcessEnd end{watch.tag, code};
    release(watch);
    watches_.erase(found);
    return end;
}

void ProcessWatches::releaseAll() noexcept {
    for (const auto& watch : watches_) {
        release(*watch);
    }
    watches_.clear();
}

// INVALID_HANDLE_VALUE: returns once a callback that is running has returned, so the watch
// can be freed.
void ProcessWatches::release(Watch& watch) noexcept {
    UnregisterWaitEx(watch.wait, INVALID_HANDLE_VALUE);
    CloseHandle(watch.process);
}

} // namespace wavoro
