// The dressed group box: a one-pixel frame in the skin's colour, broken by its caption, over
// the parent's background; the controls lying on it are left alone.
#include "skin/engine/dress_group.h"

#include "skin/engine/drawing.h"
#include "skin/engine/dress.h"

namespace wavoro::skin {

namespace {

// Nothing to keep; a state all the same, for the reference data of the dressing.
struct GroupState {};

void paintGroup(HWND hwnd, HDC dc) {
    Engine* engine = Engine::current();
    if (engine == nullptr) {
        return;
    }
    const Skin& skin = engine->skin();
    RECT rc{};
    GetClientRect(hwnd, &rc);
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    const LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
    const int saved = SaveDC(dc);

    // Without WS_CLIPSIBLINGS the frame would paint over the controls lying on it.
    if ((style & WS_CLIPSIBLINGS) == 0) {
        for (HWND sibling = GetWindow(hwnd, GW_HWNDPREV); sibling != nullptr;
             sibling = GetWindow(sibling, GW_HWNDPREV)) {
            if (IsWindowVisible(sibling)) {
                RECT r{};
                GetWindowRect(sibling, &r);
                MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
                ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
            }
        }
    }
    // The parent's colours, as the system asks for them for a group box.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(hwnd), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(hwnd)));
    if (brush == nullptr) {
        brush = GetSysColorBrush(COLOR_BTNFACE);
    }
    if ((exStyle & WS_EX_TRANSPARENT) == 0) {
        FillRect(dc, &rc, brush);
    }

    SelectObject(dc, fontOf(hwnd));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const WindowText text(hwnd);
    const int top = metrics.tmHeight / 2;
    int gapLeft = 0;
    int gapRight = 0;
    RECT textBox{};
    if (text.length() > 0) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text.get(), text.length(), &size);
        int x = 8;
        if ((style & BS_CENTER) == BS_CENTER) {
            x = (rc.right - size.cx) / 2;
        } else if ((style & BS_CENTER) == BS_RIGHT) {
            x = rc.right - 8 - size.cx;
        }
        textBox = {x, 0, x + size.cx, metrics.tmHeight};
        gapLeft = x - 2;
        gapRight = x + size.cx + 2;
    }
    const std::uint32_t line = skin[Setting::GroupFrame];
    fillColour(dc, {0, top, 1, rc.bottom}, line);
    fillColour(dc, {rc.right - 1, top, rc.right, rc.bottom}, line);
    fillColour(dc, {0, rc.bottom - 1, rc.right, rc.bottom}, line);
    if (gapRight > gapLeft) {
        fillColour(dc, {0, top, gapLeft, top + 1}, line);
        fillColour(dc, {gapRight, top, rc.right, top + 1}, line);
        SetBkMode(dc, TRANSPARENT);
        if (!IsWindowEnabled(hwnd)) {
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        }
        DrawTextA(dc, text.get(), text.length(), &textBox,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | prefixFlag(hwnd));
    } else {
        fillColour(dc, {0, top, rc.right, top + 1}, line);
    }
    RestoreDC(dc, saved);
}

// A window that still is a group box (a dressed button may be given another style).
bool isGroupBox(HWND hwnd) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

void redrawGroup(HWND hwnd) {
    if (IsWindow(hwnd) && isGroupBox(hwnd)) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

LRESULT onGroupMessage(HWND hwnd, GroupState&, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto paint = [hwnd](HDC dc) { paintGroup(hwnd, dc); };
    if (LRESULT painted = 0;
        isGroupBox(hwnd) && paintsOwnLook(hwnd, message, wParam, paint, painted)) {
        return painted;
    }
    return defSubclassProc(hwnd, message, wParam, lParam);
}

// The system draws its own group box on these; ours goes back over it at once.
constexpr WORD kGroupDrawnOver[] = {WM_SETTEXT, WM_ENABLE, WM_SETFONT, WM_UPDATEUISTATE};
constexpr SUBCLASSPROC groupProc =
    dressingProc<GroupState, onGroupMessage, kGroupDrawnOver, redrawGroup>;

} // namespace

constinit const SUBCLASSPROC groupDressingProc = groupProc;

bool dressGroup(HWND hwnd) {
    return attachDressing(hwnd, groupProc, create<GroupState>());
}

bool undressGroup(HWND hwnd) {
    return undressAs<GroupState>(hwnd, groupProc);
}

} // namespace wavoro::skin
