// The engine's drawing helpers over the scoped GDI objects of common/gdi.h: the canvas of a
// memory bitmap, and colour fills without a brush.
#pragma once

#include "skin/engine/win32.h"

#include "common/gdi.h"
#include "skin/engine/canvas.h"

#include <cstdint>

namespace wavoro::skin {

// The pixels of a memory bitmap as a canvas; GDI drawing queued before is flushed first.
[[nodiscard]] inline Canvas canvasOf(const gdi::MemoryBitmap& bitmap) {
    return Canvas(bitmap.pixels(), bitmap.width(), bitmap.height());
}

[[nodiscard]] inline RECT toRect(const Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

// Fills a rectangle with a skin colour (0x00BBGGRR) without keeping a brush around.
inline void fillColour(HDC dc, const RECT& r, std::uint32_t colour) {
    const COLORREF old = SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

// A one-pixel outline of r in a skin colour.
inline void drawOutline(HDC dc, const RECT& r, std::uint32_t colour) {
    fillColour(dc, {r.left, r.top, r.right, r.top + 1}, colour);
    fillColour(dc, {r.left, r.bottom - 1, r.right, r.bottom}, colour);
    fillColour(dc, {r.left, r.top, r.left + 1, r.bottom}, colour);
    fillColour(dc, {r.right - 1, r.top, r.right, r.bottom}, colour);
}

} // namespace wavoro::skin
