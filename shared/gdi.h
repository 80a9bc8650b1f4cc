// Scoped owners for the GDI and USER objects that the program and the skin engine draw with,
// so that every one of them is released on every path. Nothing here throws or allocates: the
// engine is built without exceptions and these run inside window procedures.
#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

namespace wavoro::gdi {

// A GDI object (brush, font, bitmap, region) deleted with DeleteObject.
template <typename H>
class Object {
public:
    Object() = default;
    explicit Object(H handle) : handle_(handle) {}
    ~Object() { reset(); }
    Object(Object&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Object& operator=(Object&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void reset(H handle = nullptr) {
        if (handle_ != nullptr) {
            DeleteObject(handle_);
        }
        handle_ = handle;
    }
    [[nodiscard]] H get() const { return handle_; }

private:
    H handle_ = nullptr;
};

using Brush = Object<HBRUSH>;

// An icon destroyed with DestroyIcon.
class Icon {
public:
    Icon() = default;
    explicit Icon(HICON handle) : handle_(handle) {}
    ~Icon() { reset(); }
    Icon(Icon&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Icon& operator=(Icon&& other) noexcept {
        if (this != &other) {
            reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    void reset(HICON handle = nullptr) {
        if (handle_ != nullptr) {
            DestroyIcon(handle_);
        }
        handle_ = handle;
    }
    [[nodiscard]] HICON get() const { return handle_; }

private:
    HICON handle_ = nullptr;
};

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
        dc_ = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        if (dc_ != nullptr && width > 0 && height > 0) {
            bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        }
        if (bitmap_ != nullptr) {
            old_ = SelectObject(dc_, bitmap_);
            bits_ = static_cast<std::uint32_t*>(bits);
        }
    }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;
    ~MemoryBitmap() {
        if (old_ != nullptr) {
            SelectObject(dc_, old_);
        }
        if (bitmap_ != nullptr) {
            DeleteObject(bitmap_);
        }
        if (dc_ != nullptr) {
            DeleteDC(dc_);
        }
    }

    [[nodiscard]] bool ok() const { return bits_ != nullptr; }
    [[nodiscard]] HDC dc() const { return dc_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The pixels, width() per row; GDI drawing queued before is flushed first.
    [[nodiscard]] std::uint32_t* pixels() const {
        GdiFlush();
        return bits_;
    }
    void copyTo(HDC target, int x, int y) const {
        BitBlt(target, x, y, width_, height_, dc_, 0, 0, SRCCOPY);
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

} // namespace wavoro::gdi
