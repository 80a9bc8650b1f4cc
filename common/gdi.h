// Scoped owners for the GDI and USER objects that the program and the skin engine draw with, so
// that every one of them is released on every path. Nothing here throws or allocates: the engine
// is built without exceptions and these run inside window procedures.
#pragma once

#include "common/owned_handle.h"

#include <windows.h>

#include <cstdint>

namespace wavoro::gdi {

struct DeleteGdiObject {
    void operator()(HGDIOBJ handle) const { DeleteObject(handle); }
};
struct DeleteDeviceContext {
    void operator()(HDC handle) const { DeleteDC(handle); }
};
struct DestroyIconHandle {
    void operator()(HICON handle) const { DestroyIcon(handle); }
};

// A GDI object (brush, font, bitmap, region) deleted with DeleteObject.
template <typename H>
using Object = Owned<H, DeleteGdiObject>;
using Brush = Object<HBRUSH>;

// An icon destroyed with DestroyIcon.
using Icon = Owned<HICON, DestroyIconHandle>;

// An object selected into a device context for one scope.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, old_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// BeginPaint ... EndPaint.
class PaintScope {
public:
    explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &paint_); }
    ~PaintScope() { EndPaint(hwnd_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    [[nodiscard]] HDC dc() const { return dc_; }
    [[nodiscard]] const RECT& area() const { return paint_.rcPaint; }

private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

// GetDC (the client area) or GetWindowDC (the whole window, frame included) ... ReleaseDC.
class WindowDc {
public:
    enum class Area { client, window };
    explicit WindowDc(HWND hwnd, Area area = Area::client)
        : hwnd_(hwnd), dc_(area == Area::client ? GetDC(hwnd) : GetWindowDC(hwnd)) {}
    ~WindowDc() {
        if (dc_ != nullptr) {
            ReleaseDC(hwnd_, dc_);
        }
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    [[nodiscard]] HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// The header of a 32-bit top-down device-independent bitmap: rows from the top, each pixel
// 0x00RRGGBB.
[[nodiscard]] inline BITMAPINFO topDownBitmapInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A 32-bit top-down DIB section selected into a memory DC: drawn into both directly (the
// pixels) and through GDI (text, icons), copied to or from a screen DC in one go.
class MemoryBitmap {
public:
    MemoryBitmap(int width, int height) : width_(width), height_(height) {
        const BITMAPINFO info = topDownBitmapInfo(width, height);
        dc_.reset(CreateCompatibleDC(nullptr));
        void* bits = nullptr;
        if (dc_.get() != nullptr && width > 0 && height > 0) {
            bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        }
        if (bitmap_.get() != nullptr) {
            old_ = SelectObject(dc_.get(), bitmap_.get());
            bits_ = static_cast<std::uint32_t*>(bits);
        }
    }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;
    // The bitmap is selected out before the members delete it and then the DC.
    ~MemoryBitmap() {
        if (old_ != nullptr) {
            SelectObject(dc_.get(), old_);
        }
    }

    [[nodiscard]] bool ok() const { return bits_ != nullptr; }
    [[nodiscard]] HDC dc() const { return dc_.get(); }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The pixels, width() per row; GDI drawing queued before is flushed first.
    [[nodiscard]] std::uint32_t* pixels() const {
        GdiFlush();
        return bits_;
    }
    void copyTo(HDC target, int x, int y) const {
        BitBlt(target, x, y, width_, height_, dc_.get(), 0, 0, SRCCOPY);
    }

private:
    int width_;
    int height_;
    Owned<HDC, DeleteDeviceContext> dc_;
    Object<HBITMAP> bitmap_;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

} // namespace wavoro::gdi
