// The start-up trace: the time of each step from the creation of the process to the visible
// window. Only the traced build of the benchmark (WAVORO_STARTUP_TRACE, targets wavoro_traced
// and jedata_traced) records it; everywhere else a mark is nothing and leaves nothing in the
// program file, neither code nor the step's name.
#pragma once

namespace wavoro::trace {

#if defined(WAVORO_STARTUP_TRACE)
inline constexpr bool enabled = true;
// The name of a step of building, kept beside the step and noted when it ends; none (null) for
// a step the trace passes over.
struct StepName {
    constexpr StepName() = default;
    consteval StepName(const char* name) : text(name) {}
    const char* text = nullptr;
};
// Notes that the step has just ended. The name is copied; the first mark of each name counts.
void mark(const char* step) noexcept;
// Called by a message loop before it waits: notes, once, the first time the thread has nothing
// waiting, when the messages of showing the window (its first painting above all) are handled.
void markFirstIdle() noexcept;
#else
inline constexpr bool enabled = false;
// Nothing: made at compile time from its literal, which the program file never sees.
struct StepName {
    constexpr StepName() = default;
    consteval StepName(const char* /*name*/) {}
};
inline void mark(const char* /*step*/) noexcept {}
inline void markFirstIdle() noexcept {}
#endif

} // namespace wavoro::trace
