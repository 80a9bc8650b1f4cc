// What the dressings of frames and controls share (dress.cpp): dress_frame.cpp, dress_controls.cpp
// (which controls) and one file per kind of control (dress_button.cpp, dress_group.cpp,
// dress_edit.cpp), each declared in a header of its own name.
#pragma once

#include "skin/engine/win32.h"

#include "common/gdi.h"
#include "common/window_subclass.h"
#include "skin/engine/engine.h"

#include <span>

namespace wavoro::skin {

// Every dressing is a comctl32 subclass with this id, its procedure the kind's own; its
// reference data is the window's state, allocated with create<>() and destroyed when the
// dressing goes. comctl32 keeps one chain per window for every module, so the program's
// subclasses and ours come off in any order, and the engine leaves nothing behind that calls
// into it once released; no code is made at run time.
inline constexpr UINT_PTR kSubclassId = 0x57564B53;

// The state of the dressing whose subclass procedure is `proc`, on a window of this thread; null
// when the window does not wear it.
template <class State>
State* dressingOf(HWND hwnd, SUBCLASSPROC proc) {
    DWORD_PTR state = 0;
    if (hwnd == nullptr || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId() ||
        !getWindowSubclass(hwnd, proc, kSubclassId, state)) {
        return nullptr;
    }
    return reinterpret_cast<State*>(state);
}

// Whether a window of this thread wears the dressing whose subclass procedure is `proc`.
inline bool wears(HWND hwnd, SUBCLASSPROC proc) {
    return dressingOf<void>(hwnd, proc) != nullptr;
}

// A dressed window answers this registered message (with wParam kQueryTag) with its state,
// anything else with 0: how a dressing shows outside the engine, to another module or process.
inline constexpr WPARAM kQueryTag = 0x57564B53;
UINT dressingQuery();

// Whether a subclass procedure is being asked whether it dresses the window.
inline bool isQuery(UINT message, WPARAM wParam) {
    return message == dressingQuery() && wParam == kQueryTag;
}

// Undresses a window: the subclass removed and its state destroyed.
template <class State>
void removeDressing(HWND hwnd, SUBCLASSPROC proc, State* state) {
    removeWindowSubclass(hwnd, proc, kSubclassId);
    destroy(state);
}

// Dresses a window: `state` (from create<>(), null when that failed) becomes the reference data
// of the subclass `proc`, and the engine counts the window. Without an engine, or when the
// subclass cannot be set, the state is destroyed and nothing changes.
template <class State>
bool attachDressing(HWND hwnd, SUBCLASSPROC proc, State* state) {
    Engine* engine = Engine::current();
    if (state == nullptr || engine == nullptr) {
        destroy(state);
        return false;
    }
    if (!setWindowSubclass(hwnd, proc, kSubclassId, reinterpret_cast<DWORD_PTR>(state))) {
        destroy(state);
        return false;
    }
    engine->windowDressed();
    return true;
}

// Undresses a window wearing the dressing `proc`; false when it does not wear it.
template <class State>
bool undressAs(HWND hwnd, SUBCLASSPROC proc) {
    State* state = dressingOf<State>(hwnd, proc);
    if (state == nullptr) {
        return false;
    }
    removeDressing(hwnd, proc, state);
    return true;
}

// For the messages on which the system draws the window its own way: the message is passed on
// first, then `redraw` puts the dressing back over it. (The message may have destroyed the
// window: `redraw` must look before it draws.)
template <class Redraw>
LRESULT passOnThenRedraw(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                         const Redraw& redraw) {
    const LRESULT result = defSubclassProc(hwnd, message, wParam, lParam);
    redraw();
    return result;
}

// Whether `message` is one of `messages`: system messages, all below WM_USER, listed as WORDs to
// keep the engine small.
bool isOneOf(UINT message, std::span<const WORD> messages);

// The subclass procedure of every dressing, for a kind of dressing with its state a State:
//   onMessage  what the kind does with a message; it passes on with DefSubclassProc what it does
//              not answer itself;
//   drawnOver  the messages on which the system draws the window its own way: each is passed on
//              first, then `redraw` puts the dressing back over it (passOnThenRedraw).
// The query is answered with the state, and at WM_NCDESTROY the window is undressed, the message
// passed on and the engine told (it ends after its last window).
template <class State, LRESULT (*onMessage)(HWND, State&, UINT, WPARAM, LPARAM),
          const auto& drawnOver, void (*redraw)(HWND)>
LRESULT CALLBACK dressingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR ref) {
    auto* state = reinterpret_cast<State*>(ref);
    if (isQuery(message, wParam)) {
        return static_cast<LRESULT>(ref);
    }
    if (message == WM_NCDESTROY) {
        removeDressing(hwnd, dressingProc<State, onMessage, drawnOver, redraw>, state);
        const LRESULT result = defSubclassProc(hwnd, message, wParam, lParam);
        if (Engine* engine = Engine::current()) {
            engine->windowDestroyed();
        }
        return result;
    }
    if (isOneOf(message, drawnOver)) {
        return passOnThenRedraw(hwnd, message, wParam, lParam, [hwnd] { redraw(hwnd); });
    }
    return onMessage(hwnd, *state, message, wParam, lParam);
}

// A window's text, in a buffer of its own.
class WindowText {
public:
    explicit WindowText(HWND hwnd);
    WindowText(const WindowText&) = delete;
    WindowText& operator=(const WindowText&) = delete;
    ~WindowText();
    [[nodiscard]] const char* get() const { return text_; }
    [[nodiscard]] int length() const { return length_; }

private:
    char inline_[256];
    char* text_ = inline_;
    int length_ = 0;
};

// Asks for the mouse leaving the window (or its frame, when nonClient) once.
void trackLeave(HWND hwnd, bool nonClient);

// ---- controls ------------------------------------------------------------------------------

// The painting messages of a control whose look is all ours: WM_PAINT and WM_PRINTCLIENT are
// drawn by `paint` into the DC they give, and WM_ERASEBKGND is answered without erasing (the
// paint covers everything). Whether the message was one of them, with its `result`.
template <class Paint>
bool paintsOwnLook(HWND hwnd, UINT message, WPARAM wParam, const Paint& paint, LRESULT& result) {
    switch (message) {
    case WM_PAINT: {
        const gdi::PaintScope dc(hwnd);
        paint(dc.dc());
        result = 0;
        return true;
    }
    case WM_PRINTCLIENT:
        paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = 1;
        return true;
    default:
        return false;
    }
}

// The font a control draws with (the system font when it has none).
HFONT fontOf(HWND hwnd);
// DT_HIDEPREFIX when the window's UI state hides the keyboard cues, else 0.
UINT prefixFlag(HWND hwnd);

} // namespace wavoro::skin
