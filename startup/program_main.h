// The process from start to end, called by WinMain (program_main.cpp).
#pragma once

namespace wavoro {

// Runs start-up, the message loop and the clean-up; returns 0 when the loop has ended.
int programMain();

} // namespace wavoro
