// The runtime error, which ends the process: whether it has begun, its box, and what a failure
// after it does. The platform's reports and the window's handlers ask this one place. One per
// process, used from the thread that shows the box.
#pragma once

#include <string_view>

namespace wavoro {

// Whether the process is ending with a runtime error: from the moment its box is about to be
// shown until the process has ended. What fails meanwhile (a window procedure run by the box's
// own message loop, or the clean-up after it) is not reported again: the first box stands for it.
[[nodiscard]] bool endingWithRuntimeError() noexcept;

// Marks the process as ending with a runtime error; false when it was marked already.
bool beginRuntimeError() noexcept;

// The box of a runtime error being reported, before the process ends. The first failure begins
// the runtime error and shows the box: no owner, the caption "错误", the error icon, OK only,
// task-modal, its text (RuntimeErrorText) made without memory of its own; it returns once the box
// is answered. A failure inside what that box's message loop dispatches leaves the box up and
// waits until it is answered, dispatching what comes meanwhile, since the box's own loop lies
// below it and never runs again. A failure after the box, in the clean-up that follows it,
// returns at once.
//
// True when the box has been answered during this call (or cannot be waited for), so that the
// end-of-program clean-up is still to run; false when the clean-up runs already.
bool showOrAwaitRuntimeErrorBox(int code, std::string_view message) noexcept;

} // namespace wavoro
