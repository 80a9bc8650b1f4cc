// The dressed frame of a top-level window (dress_frame.cpp).
#pragma once

#include "skin/engine/win32.h"

namespace wavoro::skin {

bool dressFrame(HWND hwnd);
void undressFrame(HWND hwnd);
// Has the window's frame laid out again and redrawn: after a new skin, and after the dressing
// comes off.
void refreshFrame(HWND hwnd);
[[nodiscard]] bool isDressedTopLevel(HWND hwnd);

} // namespace wavoro::skin
