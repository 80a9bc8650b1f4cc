// Message boxes of another process, read the way a user sees them: the caption, the text, whether
// there is a Cancel button and an icon. Used by every test that drives a whole program.
//
// The box is a top-level dialog of class "#32770". Windows and wine both put its text in the
// static control 0xFFFF; the icon is control 20 on Windows and 1088 (stc5) in wine's template.
// Texts are read with GetWindowTextA, which for another process's window sends it no message,
// so reading works while that program is busy.
#pragma once

#include "tests/support/win_support.h"

#include <windows.h>

#include <string>

namespace wavoro::test {

struct MessageBoxContents {
    std::string caption;
    std::string text;
    bool cancel = false;
    bool icon = false;
};

// A visible message box of the process, or of any process when `processId` is 0; or none.
inline HWND findMessageBox(DWORD processId = 0) {
    return findTopLevel(processId, "#32770");
}

inline MessageBoxContents readMessageBox(HWND box) {
    MessageBoxContents contents;
    char text[1024] = {};
    GetWindowTextA(box, text, sizeof text);
    contents.caption = text;
    text[0] = '\0';
    GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof text);
    contents.text = text;
    contents.cancel = GetDlgItem(box, IDCANCEL) != nullptr;
    for (int id : {20, 1088}) {
        HWND icon = GetDlgItem(box, id);
        contents.icon = contents.icon || (icon != nullptr && IsWindowVisible(icon) &&
                                          SendMessageA(icon, STM_GETICON, 0, 0) != 0);
    }
    return contents;
}

// Answers the box with OK, as a click on its button does.
inline void answerMessageBox(HWND box) {
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

} // namespace wavoro::test
