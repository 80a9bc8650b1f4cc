// What the dressings of frames and controls share: the query of a dressing, a window's text, its
// font and keyboard cues, and the mouse-leave tracking.
#include "skin/engine/dress.h"

namespace wavoro::skin {

WindowText::WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    // A text of 256 characters or more gets a heap buffer of length + 1; when that allocation
    // fails, the inline buffer stays and the text is cut to 255 characters.
    if (length >= static_cast<int>(sizeof inline_)) {
        auto* heap = static_cast<char*>(
            HeapAlloc(GetProcessHeap(), 0, static_cast<std::size_t>(length) + 1));
        if (heap != nullptr) {
            text_ = heap;
        }
    }
    // For example, length 300 gives 301 bytes on the heap, or 256 when the inline buffer is kept.
    const int capacity = text_ == inline_ ? static_cast<int>(sizeof inline_) : length + 1;
    length_ = GetWindowTextA(hwnd, text_, capacity);
    if (length_ < 0) {
        length_ = 0;
    }
    // Terminates the text at whatever count was copied, 0 included.
    text_[length_] = '\0';
}

WindowText::~WindowText() {
    if (text_ != inline_) {
        HeapFree(GetProcessHeap(), 0, text_);
    }
}

UINT dressingQuery() {
    // Registered on the first call and cached; a failed registration leaves 0, so the next call
    // tries again.
    static UINT message = 0;
    if (message == 0) {
        message = RegisterWindowMessageA("Wavoro.SkinDressing");
    }
    return message;
}

HFONT fontOf(HWND hwnd) {
    auto font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

UINT prefixFlag(HWND hwnd) {
    const auto ui = static_cast<UINT>(SendMessageA(hwnd, WM_QUERYUISTATE, 0, 0));
    return (ui & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0u;
}

bool isOneOf(UINT message, std::span<const WORD> messages) {
    for (const WORD m : messages) {
        if (m == message) {
            return true;
        }
    }
    return false;
}

void trackLeave(HWND hwnd, bool nonClient) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    // With TME_NONCLIENT the leave arrives as WM_NCMOUSELEAVE rather than WM_MOUSELEAVE.
    track.dwFlags = TME_LEAVE | (nonClient ? TME_NONCLIENT : 0u);
    track.hwndTrack = hwnd;
    TrackMouseEvent(&track);
}

} // namespace wavoro::skin
