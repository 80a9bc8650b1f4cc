// The dressed edit box: its border, in the frame or drawn inside the client area, becomes one
// line in the skin's colour for its state (hover, focused, disabled). The edit paints itself;
// the border goes over it.
#include "skin/engine/dress_edit.h"

#include "skin/engine/drawing.h"
#include "skin/engine/dress.h"

namespace wavoro::skin {

namespace {

struct EditState {
    bool hover = false;
    // The edit draws its one-pixel border inside its client area (an edit made with WS_BORDER
    // takes the style off and draws the line itself); otherwise the border is its frame.
    bool borderInClient = false;
};

constexpr LONG kEdgeStyles = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME;

bool hasFrameBorder(HWND hwnd) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & WS_BORDER) != 0 ||
           (GetWindowLongA(hwnd, GWL_EXSTYLE) & kEdgeStyles) != 0;
}

// For an edit made before the engine came: the formatting rectangle of an edit that draws its
// own border starts further in than its left margin.
bool drawsBorderInClient(HWND hwnd) {
    if (hasFrameBorder(hwnd)) {
        return false;
    }
    RECT format{};
    SendMessageA(hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const auto margins = static_cast<DWORD>(SendMessageA(hwnd, EM_GETMARGINS, 0, 0));
    return format.left - static_cast<LONG>(LOWORD(margins)) >= 1;
}

std::uint32_t editBorderColour(HWND hwnd, const EditState& state, const Skin& skin) {
    if (!IsWindowEnabled(hwnd)) {
        return skin[Setting::EditBorderDisabled];
    }
    if (GetFocus() == hwnd) {
        return skin[Setting::EditBorderFocus];
    }
    return skin[state.hover ? Setting::EditBorderHover : Setting::EditBorder];
}

void paintEditBorder(HWND hwnd, const EditState& state, HDC clientDC = nullptr) {
    Engine* engine = Engine::current();
    if (engine == nullptr || !IsWindowVisible(hwnd)) {
        return;
    }
    const std::uint32_t colour = editBorderColour(hwnd, state, engine->skin());
    if (hasFrameBorder(hwnd)) {
        RECT window{};
        GetWindowRect(hwnd, &window);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        const int width = window.right - window.left;
        const int height = window.bottom - window.top;
        const int edge = static_cast<int>(origin.x - window.left);
        const gdi::WindowDc dc(hwnd, gdi::WindowDc::Area::window);
        if (dc.get() == nullptr) {
            return;
        }
        if (edge > 1) {
            // A thicker edge becomes one line and the field's own background.
            const bool plain =
                !IsWindowEnabled(hwnd) || (GetWindowLongA(hwnd, GWL_STYLE) & ES_READONLY) != 0;
            auto brush = reinterpret_cast<HBRUSH>(
                SendMessageA(GetParent(hwnd), plain ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                             reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(hwnd)));
            if (brush == nullptr) {
                brush = GetSysColorBrush(plain ? COLOR_BTNFACE : COLOR_WINDOW);
            }
            const RECT sides[] = {{0, 0, width, edge},
                                  {0, height - edge, width, height},
                                  {0, 0, edge, height},
                                  {width - edge, 0, width, height}};
            for (const RECT& side : sides) {
                FillRect(dc.get(), &side, brush);
            }
        }
        drawOutline(dc.get(), {0, 0, width, height}, colour);
    } else if (state.borderInClient) {
        RECT rc{};
        GetClientRect(hwnd, &rc);
        if (clientDC != nullptr) {
            drawOutline(clientDC, rc, colour);
        } else {
            const gdi::WindowDc dc(hwnd, gdi::WindowDc::Area::client);
            if (dc.get() != nullptr) {
                drawOutline(dc.get(), rc, colour);
            }
        }
    }
}

LRESULT onEditMessage(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        if (!state.hover) {
            state.hover = true;
            trackLeave(hwnd, false);
            paintEditBorder(hwnd, state);
        }
        break;
    case WM_MOUSELEAVE:
        state.hover = false;
        paintEditBorder(hwnd, state);
        break;
    case WM_PRINTCLIENT: {
        const LRESULT result = defSubclassProc(hwnd, message, wParam, lParam);
        if (state.borderInClient && !hasFrameBorder(hwnd)) {
            RECT rc{};
            GetClientRect(hwnd, &rc);
            if (Engine* engine = Engine::current()) {
                drawOutline(reinterpret_cast<HDC>(wParam), rc,
                            editBorderColour(hwnd, state, engine->skin()));
            }
        }
        return result;
    }
    default:
        break;
    }
    return defSubclassProc(hwnd, message, wParam, lParam);
}

void redrawEdit(HWND hwnd);

// The edit paints itself, border included; our border goes over it.
constexpr WORD kEditDrawnOver[] = {WM_NCPAINT, WM_PAINT,        WM_SETFOCUS,   WM_KILLFOCUS,
                                   WM_ENABLE,  WM_STYLECHANGED, EM_SETREADONLY};
constexpr SUBCLASSPROC editProc =
    dressingProc<EditState, onEditMessage, kEditDrawnOver, redrawEdit>;

void redrawEdit(HWND hwnd) {
    if (const auto* state = dressingOf<EditState>(hwnd, editProc)) {
        paintEditBorder(hwnd, *state);
    }
}

} // namespace

constinit const SUBCLASSPROC editDressingProc = editProc;

bool dressEdit(HWND hwnd, bool created, DWORD createStyle) {
    const bool border = created ? (createStyle & WS_BORDER) != 0 : drawsBorderInClient(hwnd);
    if (!border && !hasFrameBorder(hwnd)) {
        return false;
    }
    auto* state = create<EditState>();
    if (state != nullptr) {
        state->borderInClient = border;
    }
    if (!attachDressing(hwnd, editProc, state)) {
        return false;
    }
    if (!created && IsWindowVisible(hwnd)) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
    return true;
}

bool undressEdit(HWND hwnd) {
    return undressAs<EditState>(hwnd, editProc);
}

} // namespace wavoro::skin
