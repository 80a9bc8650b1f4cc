#include "platform/process_watch.h"

#include <algorithm>
#include <utility>

namespace wavoro {

void ProcessWatches::watch(gdi::KernelHandle process, CommandTag tag) {
    if (window_ == nullptr) {
        return;
    }
    watches_.reserve(watches_.size() + 1);
    auto watch =
        std::make_unique<Watch>(Watch{window_, nextNumber_++, tag, std::move(process), {}});
    HANDLE wait = nullptr;
    if (!RegisterWaitForSingleObject(&wait, watch->process.get(), ended, watch.get(), INFINITE,
                                     WT_EXECUTEONLYONCE)) {
        return;
    }
    watch->wait.reset(wait);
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
    DWORD code = 0;
    GetExitCodeProcess((*found)->process.get(), &code);
    const ProcessEnd end{(*found)->tag, code};
    watches_.erase(found); // the wait removed, then the handle closed
    return end;
}

void ProcessWatches::releaseAll() noexcept {
    watches_.clear();
}

} // namespace wavoro
