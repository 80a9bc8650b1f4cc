// The dressed frame of a top-level window (dress_frame.cpp).
#pragma once

#include "skin/engine/win32.h"

namespace wavoro::skin {

bool dressFrame(HWND hwnd);
void undressFrame(HWND hwnd);
// Redraws a dressed frame after the skin changed.
void refreshFrame(HWND hwnd);
[[nodiscard]] bool isDressedTopLevel(HWND hwnd);

} // namespace wavoro::skin
