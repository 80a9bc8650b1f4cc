// The dressed group box (dress_group.cpp).
#pragma once

#include "skin/engine/win32.h"

namespace wavoro::skin {

// Attaches the group box's dressing (false when it could not); undressGroup removes it (false
// when the window does not wear it).
bool dressGroup(HWND hwnd);
bool undressGroup(HWND hwnd);
// The subclass procedure of the dressing, by which a window is asked whether it wears it.
extern const SUBCLASSPROC groupDressingProc;

} // namespace wavoro::skin
