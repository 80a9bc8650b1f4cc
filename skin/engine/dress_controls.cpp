// Which windows are dressed: a top-level window with a title bar, and inside it push buttons,
// group boxes and edits with a border (each kind in a file of its own, dress_button.cpp,
// dress_group.cpp, dress_edit.cpp); and the dressing and undressing of a thread's windows.
#include "skin/engine/dress_controls.h"

#include "skin/engine/dress.h"
#include "skin/engine/dress_button.h"
#include "skin/engine/dress_edit.h"
#include "skin/engine/dress_frame.h"
#include "skin/engine/dress_group.h"

namespace wavoro::skin {

namespace {

bool isClass(HWND hwnd, const char* name) {
    char buffer[16] = {};
    return GetClassNameA(hwnd, buffer, sizeof buffer) > 0 && lstrcmpiA(buffer, name) == 0;
}

// The enumerations' LPARAM: whether any window may already wear a dressing. When none can,
// no window is asked.
BOOL CALLBACK dressOrRedrawChild(HWND hwnd, LPARAM someDressed) {
    if (someDressed != 0 && isDressedControl(hwnd)) {
        InvalidateRect(hwnd, nullptr, TRUE);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    } else {
        dressControl(hwnd, false, 0);
    }
    return TRUE;
}

BOOL CALLBACK dressOrRedrawTop(HWND hwnd, LPARAM someDressed) {
    if ((someDressed != 0 && isDressedTopLevel(hwnd)) ||
        dressTopLevel(hwnd, GetMenu(hwnd) != nullptr)) {
        EnumChildWindows(hwnd, dressOrRedrawChild, someDressed);
        refreshFrame(hwnd);
    }
    return TRUE;
}

BOOL CALLBACK undressChild(HWND hwnd, LPARAM) {
    undressControl(hwnd);
    return TRUE;
}

BOOL CALLBACK undressTop(HWND hwnd, LPARAM) {
    EnumChildWindows(hwnd, undressChild, 0);
    undressFrame(hwnd);
    return TRUE;
}

} // namespace

bool dressTopLevel(HWND hwnd, bool hasMenu) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
    if ((style & WS_CHILD) != 0 || (style & WS_CAPTION) != WS_CAPTION ||
        (style & (WS_HSCROLL | WS_VSCROLL)) != 0 || hasMenu) {
        return false;
    }
    return dressFrame(hwnd);
}

bool dressControl(HWND hwnd, bool created, DWORD createStyle) {
    if (isClass(hwnd, "Button")) {
        const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
        if ((style & BS_TYPEMASK) == BS_GROUPBOX) {
            return dressGroup(hwnd);
        }
        return isPushButton(style) && dressButton(hwnd);
    }
    if (isClass(hwnd, "Edit")) {
        return dressEdit(hwnd, created, createStyle);
    }
    return false;
}

bool isDressedControl(HWND hwnd) {
    return wears(hwnd, buttonDressingProc) || wears(hwnd, groupDressingProc) ||
           wears(hwnd, editDressingProc);
}

void undressControl(HWND hwnd) {
    if (undressButton(hwnd) || undressGroup(hwnd) || undressEdit(hwnd)) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    }
}

void dressOrRedrawThreadWindows(bool someDressed) {
    EnumThreadWindows(GetCurrentThreadId(), dressOrRedrawTop, someDressed ? 1 : 0);
}

void undressThreadWindows() {
    EnumThreadWindows(GetCurrentThreadId(), undressTop, 0);
}

} // namespace wavoro::skin
