// Whether the process is ending with a runtime error: from the moment its box is about to be
// shown until the process has ended. What fails meanwhile (a window procedure run by the box's
// own message loop, or the clean-up after it) is not reported again: the first box stands for it.
#pragma once

namespace wavoro {

[[nodiscard]] bool endingWithRuntimeError() noexcept;

// Marks the process as ending with a runtime error; false when it was marked already.
bool beginRuntimeError() noexcept;

// Whether the runtime error's box is open: shown and not yet answered.
[[nodiscard]] bool runtimeErrorBoxOpen() noexcept;
void setRuntimeErrorBoxOpen(bool open) noexcept;

} // namespace wavoro
