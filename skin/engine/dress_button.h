// The dressed push button (dress_button.cpp).
#pragma once

#include "skin/engine/win32.h"

namespace wavoro::skin {

// A push button without a picture (the buttons that are dressed).
bool isPushButton(LONG style);
// Attaches the button's dressing (false when it could not); undressButton removes it (false
// when the window does not wear it).
bool dressButton(HWND hwnd);
bool undressButton(HWND hwnd);
// The subclass procedure of the dressing, by which a window is asked whether it wears it.
extern const SUBCLASSPROC buttonDressingProc;

} // namespace wavoro::skin
