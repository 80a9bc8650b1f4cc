// Which windows are dressed, and the dressing and undressing of a thread's windows
// (dress_controls.cpp).
#pragma once

#include "skin/engine/win32.h"

namespace wavoro::skin {

// A top-level window with a title bar and without a menu bar or scroll bars, which wears no
// dressing yet (a window being made, or one the caller has asked).
bool dressTopLevel(HWND hwnd, bool hasMenu);
// A push button, a group box or an edit with a border, inside a dressed top-level window,
// which wears no dressing yet. `created` is true from the hook, when `createStyle` is the style
// the window was made with.
bool dressControl(HWND hwnd, bool created, DWORD createStyle);
bool isDressedControl(HWND hwnd);
void undressControl(HWND hwnd);
// Dresses what is not yet dressed among the thread's windows and their children, and has the
// ones already dressed redrawn (a new skin may have other metrics). `someDressed` is false when
// no window can wear a dressing yet (the engine has just begun): then no window is asked.
void dressOrRedrawThreadWindows(bool someDressed);
// Removes every dressing of the thread's windows and restores their own look.
void undressThreadWindows();

} // namespace wavoro::skin
