// The dressed edit box (dress_edit.cpp).
#pragma once

#include "skin/engine/win32.h"

namespace wavoro::skin {

// Attaches the edit's dressing (false when it could not, or for an edit without a border);
// `created`: from the hook, with `createStyle` the style the edit was made with. undressEdit
// removes it (false when the window does not wear it).
bool dressEdit(HWND hwnd, bool created, DWORD createStyle);
bool undressEdit(HWND hwnd);
// The subclass procedure of the dressing, by which a window is asked whether it wears it.
extern const SUBCLASSPROC editDressingProc;

} // namespace wavoro::skin
