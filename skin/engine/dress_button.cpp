// The dressed push button: flat, in the skin's colours for its states (hover, pressed, focused,
// default, disabled), with its caption aligned as its style says. The system's button procedure
// still does everything but the look.
#include "skin/engine/dress_button.h"

#include "skin/engine/drawing.h"
#include "skin/engine/dress.h"

namespace wavoro::skin {

namespace {

struct ButtonState {
    bool hover = false;
};

// How a button's style aligns its caption along one direction: the style's bits under `mask`
// name the near side, the far side, or (any other value) the middle; each with its DrawText flag.
struct Alignment {
    LONG mask;
    LONG nearStyle;
    LONG farStyle;
    UINT nearFlag;
    UINT farFlag;
    UINT middleFlag;
};
constexpr Alignment kAcross{BS_CENTER, BS_LEFT, BS_RIGHT, DT_LEFT, DT_RIGHT, DT_CENTER};
constexpr Alignment kDown{BS_VCENTER, BS_TOP, BS_BOTTOM, DT_TOP, DT_BOTTOM, DT_VCENTER};

UINT alignmentFlag(LONG style, const Alignment& a) {
    const LONG bits = style & a.mask;
    if (bits == a.nearStyle) {
        return a.nearFlag;
    }
    return bits == a.farStyle ? a.farFlag : a.middleFlag;
}

// The caption inside `box`, aligned as the button's style says (centred by default).
void drawButtonText(HDC dc, HWND hwnd, LONG style, RECT box) {
    const WindowText text(hwnd);
    if (text.length() == 0) {
        return;
    }
    const UINT format = prefixFlag(hwnd) | alignmentFlag(style, kAcross);
    const UINT down = alignmentFlag(style, kDown);
    if ((style & BS_MULTILINE) != 0) {
        // DrawText aligns only a single line up or down: the lines are measured and placed here.
        RECT measured = box;
        DrawTextA(dc, text.get(), text.length(), &measured, format | DT_WORDBREAK | DT_CALCRECT);
        const int h = measured.bottom - measured.top;
        if (down == DT_BOTTOM) {
            box.top = box.bottom - h;
        } else if (down == DT_VCENTER) {
            box.top += (box.bottom - box.top - h) / 2;
        }
        box.bottom = box.top + h;
        DrawTextA(dc, text.get(), text.length(), &box, format | DT_WORDBREAK);
        return;
    }
    DrawTextA(dc, text.get(), text.length(), &box, format | down | DT_SINGLELINE);
}

void paintButton(HWND hwnd, const ButtonState& state, HDC dc) {
    Engine* engine = Engine::current();
    RECT rc{};
    GetClientRect(hwnd, &rc);
    gdi::MemoryBitmap bitmap(rc.right, rc.bottom);
    if (engine == nullptr || !bitmap.ok()) {
        return;
    }
    const Skin& skin = engine->skin();
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    const bool disabled = !IsWindowEnabled(hwnd);
    const bool pressed = (SendMessageA(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    const bool focused = GetFocus() == hwnd;
    const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;

    Setting face = Setting::ButtonFace;
    Setting border = Setting::ButtonBorder;
    int borderWidth = 1;
    if (disabled) {
        face = Setting::ButtonFaceDisabled;
        border = Setting::ButtonBorderDisabled;
    } else if (pressed) {
        face = Setting::ButtonFacePressed;
        border = Setting::ButtonBorderPressed;
    } else {
        if (state.hover) {
            face = Setting::ButtonFaceHover;
            border = Setting::ButtonBorderHover;
        }
        if (focused || isDefault) {
            border = Setting::ButtonBorderFocus;
        }
    }
    if (focused && !disabled) {
        borderWidth = skin.metric(Setting::FocusBorderWidth);
    }
    {
        Canvas canvas = canvasOf(bitmap);
        const Box all{0, 0, rc.right, rc.bottom};
        canvas.fill(all, pixelOf(skin[border]));
        canvas.fill({borderWidth, borderWidth, rc.right - borderWidth, rc.bottom - borderWidth},
                    pixelOf(skin[face]));
    }
    const HDC mem = bitmap.dc();
    {
        const gdi::Selection font(mem, fontOf(hwnd));
        SetBkMode(mem, TRANSPARENT);
        SetTextColor(mem, skin[disabled ? Setting::ButtonTextDisabled : Setting::ButtonText]);
        drawButtonText(mem, hwnd, style, {4, 2, rc.right - 4, rc.bottom - 2});
    }
    // The keyboard focus cue, shown as the window's UI state asks.
    const auto ui = static_cast<UINT>(SendMessageA(hwnd, WM_QUERYUISTATE, 0, 0));
    if (focused && (ui & UISF_HIDEFOCUS) == 0 && rc.right > 8 && rc.bottom > 8) {
        SetTextColor(mem, RGB(0, 0, 0));
        SetBkColor(mem, RGB(255, 255, 255));
        RECT cue{borderWidth + 2, borderWidth + 2, rc.right - borderWidth - 2,
                 rc.bottom - borderWidth - 2};
        DrawFocusRect(mem, &cue);
    }
    bitmap.copyTo(dc, 0, 0);
}

void repaintButton(HWND hwnd);

LRESULT onButtonMessage(HWND hwnd, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool ours = isPushButton(GetWindowLongA(hwnd, GWL_STYLE));
    const auto paint = [hwnd, &state](HDC dc) { paintButton(hwnd, state, dc); };
    if (LRESULT painted = 0; ours && paintsOwnLook(hwnd, message, wParam, paint, painted)) {
        return painted;
    }
    switch (message) {
    case WM_MOUSEMOVE:
        if (!state.hover) {
            state.hover = true;
            trackLeave(hwnd, false);
            repaintButton(hwnd);
        }
        break;
    case WM_MOUSELEAVE:
        state.hover = false;
        repaintButton(hwnd);
        break;
    default:
        break;
    }
    return defSubclassProc(hwnd, message, wParam, lParam);
}

// The system button draws itself straight away on these; ours goes over it at once. The
// message may have destroyed the button (a click that closes its window).
constexpr WORD kButtonDrawnOver[] = {
    BM_SETSTATE,      BM_SETSTYLE,  BM_CLICK,   WM_SETFOCUS,      WM_KILLFOCUS,
    WM_ENABLE,        WM_SETTEXT,   WM_SETFONT, WM_UPDATEUISTATE, WM_LBUTTONDOWN,
    WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_KEYDOWN, WM_KEYUP,         WM_CAPTURECHANGED,
};
constexpr SUBCLASSPROC buttonProc =
    dressingProc<ButtonState, onButtonMessage, kButtonDrawnOver, repaintButton>;

void repaintButton(HWND hwnd) {
    const auto* state = dressingOf<ButtonState>(hwnd, buttonProc);
    if (state == nullptr || !IsWindowVisible(hwnd) ||
        !isPushButton(GetWindowLongA(hwnd, GWL_STYLE))) {
        return;
    }
    const gdi::WindowDc dc(hwnd, gdi::WindowDc::Area::client);
    if (dc.get() != nullptr) {
        paintButton(hwnd, *state, dc.get());
        ValidateRect(hwnd, nullptr);
    }
}

} // namespace

constinit const SUBCLASSPROC buttonDressingProc = buttonProc;

bool isPushButton(LONG style) {
    const LONG type = style & BS_TYPEMASK;
    return (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) &&
           (style & (BS_BITMAP | BS_ICON)) == 0;
}

bool dressButton(HWND hwnd) {
    return attachDressing(hwnd, buttonProc, create<ButtonState>());
}

bool undressButton(HWND hwnd) {
    return undressAs<ButtonState>(hwnd, buttonProc);
}

} // namespace wavoro::skin
