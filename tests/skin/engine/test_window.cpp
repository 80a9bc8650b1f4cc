/*
 * Builds the form the skin tests dress: a captioned top-level window holding nine children,
 * including stock buttons, edits and a group box, plus self-drawn banner and label classes. The
 * window procedure counts button clicks by control id, and records destruction, in the global
 * `events`. `createTestWindow` registers the classes once, resets `events`, creates the children
 * in a fixed z-order and leaves the top window hidden. `showTestWindow` must then be called to
 * show, activate, paint and focus it.
 */
#include "tests/skin/engine/test_window.h"

#include "common/gdi.h"

namespace wavoro::skin::testing {

// Shared by whichever test window is current; `createTestWindow` resets it, so counts cover only
// the newest window.
TestWindowEvents events;

namespace {

constexpr int kCreateId = 170;
constexpr int kWifiId = 160;

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        const gdi::PaintScope paint(hwnd);
        // Paints only the update area with the button-face colour; WM_ERASEBKGND returns 1, so
        // nothing else clears the background.
        FillRect(paint.dc(), &paint.area(), GetSysColorBrush(COLOR_BTNFACE));
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_CTLCOLORSTATIC:
    // Statics and buttons get the button-face colour as their background, so their unpainted parts
    // match the window. System colour brushes and stock objects are not freed by the caller.
    case WM_CTLCOLORBTN:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_CTLCOLOREDIT:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    case WM_COMMAND:
        // Only clicks from the two counted ids are recorded; other notifications and ids are
        // ignored.
        if (HIWORD(wParam) == BN_CLICKED) {
            if (LOWORD(wParam) == kCreateId) {
                ++events.createClicks;
            } else if (LOWORD(wParam) == kWifiId) {
                ++events.wifiClicks;
            }
        }
        return 0;
    case WM_DESTROY:
        events.destroyed = true;
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// A self-drawn control: at WM_PAINT, `paint` draws over the whole client rectangle.
template <class Paint>
LRESULT selfDrawn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const Paint& paint) {
    if (message == WM_PAINT) {
        const gdi::PaintScope scope(hwnd);
        RECT rc;
        GetClientRect(hwnd, &rc);
        // Gets the client rectangle itself rather than the update area, so `paint` always lays out
        // over the whole control.
        paint(scope.dc(), rc);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The banner: a self-drawn picture in two solid colours.
LRESULT CALLBACK bannerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return selfDrawn(hwnd, message, wParam, lParam, [](HDC dc, const RECT& rc) {
        const gdi::Brush violet(CreateSolidBrush(kBannerViolet));
        const gdi::Brush blue(CreateSolidBrush(kBannerBlue));
        // Splits at half the client width: the 450-pixel banner gives violet over 0..224 and blue
        // over 225..449.
        RECT left = {0, 0, rc.right / 2, rc.bottom};
        RECT right = {rc.right / 2, 0, rc.right, rc.bottom};
        FillRect(dc, &left, violet.get());
        FillRect(dc, &right, blue.get());
    });
}

// A self-drawn label: background and text of its own.
LRESULT CALLBACK labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return selfDrawn(hwnd, message, wParam, lParam, [hwnd](HDC dc, RECT rc) {
        FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
        char text[64];
        // At most 63 characters are read; `n` is the count copied, so DrawTextA never depends on a
        // terminator.
        const int n = GetWindowTextA(hwnd, text, sizeof text);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        // Transparent text mode keeps the fill drawn just above behind the glyphs.
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, text, n, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    });
}

void registerClasses() {
    // The static flag makes every call after the first return at once, so each class is registered
    // once per process.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // A single WNDCLASSA is reused, with only the procedure and name changed between
    // registrations, so all three classes share the style, cursor and instance.
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpfnWndProc = windowProc;
    wc.lpszClassName = "WavoroTestWindow";
    RegisterClassA(&wc);
    wc.lpfnWndProc = bannerProc;
    wc.lpszClassName = "WavoroTestBanner";
    RegisterClassA(&wc);
    wc.lpfnWndProc = labelProc;
    wc.lpszClassName = "WavoroTestLabel";
    RegisterClassA(&wc);
}

HWND child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w, int h,
           int id) {
    // WS_CLIPSIBLINGS keeps overlapping children, such as the group box under the edits and
    // labels, from painting over each other. The id travels in the HMENU slot, as child windows
    // require.
    HWND hwnd = CreateWindowExA(0, cls, text, WS_CHILD | WS_CLIPSIBLINGS | style, x, y, w, h,
                                parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    // Every child, like the top-level window, carries kUserDataMark in its user data.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, kUserDataMark);
    return hwnd;
}

} // namespace

HWND TestWindow::child(int i) const {
    // `i` must be below kChildren; there is no bounds check. The order here is not the creation
    // order.
    const HWND all[kChildren] = {banner,       nameLabel,  passwordLabel,  nameEdit, passwordEdit,
                                 createButton, wifiButton, disabledButton, group};
    return all[i];
}

TestWindow createTestWindow(const char* title) {
    registerClasses();
    events = {};
    TestWindow w;
    // Centres the 450 by 262 window: a 1920-pixel-wide screen gives x = 735.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - 450) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - 262) / 2;
    // No WS_VISIBLE, so the window stays hidden until `showTestWindow`.
    w.window =
        CreateWindowExA(0, "WavoroTestWindow", title, WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU, x,
                        y, 450, 262, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(w.window, GWLP_USERDATA, kUserDataMark);
    SendMessageA(w.window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadIcon(nullptr, IDI_APPLICATION)));
    SendMessageA(w.window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 0);
    // Creation order as the form's: the first control on top, the group frame at the bottom.
    w.disabledButton = testing::child(w.window, "BUTTON", "禁用按钮", BS_PUSHBUTTON | WS_DISABLED,
                                      8, 198, 96, 32, 100);
    w.banner = testing::child(w.window, "WavoroTestBanner", "", 0, 0, 0, 450, 104, 110);
    w.passwordEdit = testing::child(w.window, "EDIT", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                                    144, 156, 270, 25, 120);
    w.passwordLabel =
        testing::child(w.window, "WavoroTestLabel", "无线热点密码：", 0, 45, 160, 91, 24, 130);
    w.nameEdit = testing::child(w.window, "EDIT", "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 143,
                                123, 270, 25, 140);
    w.nameLabel =
        testing::child(w.window, "WavoroTestLabel", "无线热点名称：", 0, 45, 120, 80, 32, 150);
    w.wifiButton =
        testing::child(w.window, "BUTTON", "启动WIFI",
                       WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 342, 198,
                       96, 32, kWifiId);
    w.createButton =
        testing::child(w.window, "BUTTON", "创建无线热点",
                       WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 232, 198,
                       104, 32, kCreateId);
    w.group = testing::child(w.window, "BUTTON", "", BS_GROUPBOX | BS_LEFT, 6, 104, 432, 88, 180);
    // Stacked in creation order, each below the one before, then shown inside the window.
    const HWND order[] = {w.disabledButton, w.banner,       w.passwordEdit,
                          w.passwordLabel,  w.nameEdit,     w.nameLabel,
                          w.wifiButton,     w.createButton, w.group};
    // Each SetWindowPos places a child directly after the previous one, so the first created ends
    // on top and the group box at the bottom.
    HWND above = HWND_TOP;
    for (HWND c : order) {
        SetWindowPos(c, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = c;
    }
    for (HWND c : order) {
        // SW_SHOWNA shows each child without activating anything; the parent is still hidden, so
        // nothing reaches the screen yet.
        ShowWindow(c, SW_SHOWNA);
    }
    return w;
}

void showTestWindow(const TestWindow& w) {
    ShowWindow(w.window, SW_SHOW);
    SetForegroundWindow(w.window);
    // UpdateWindow makes the first paint happen now instead of waiting for the message loop.
    UpdateWindow(w.window);
    SetFocus(w.nameEdit);
}

RECT childPlace(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    // Converts the rectangle's two corners from screen coordinates to the parent's client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

} // namespace wavoro::skin::testing
