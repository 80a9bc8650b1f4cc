// Helpers of the Windows tests: reading the screen, synthetic input, waiting, fixture files.
#pragma once

#include "common/gdi.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace wavoro::test {

// The directory of the running test program, without a trailing separator.
inline std::string programDirectory() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string p(path);
    return p.substr(0, p.find_last_of("\\/"));
}

inline std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TopLevelSearch {
    DWORD processId;
    const char* className;
    const char* title;
    HWND found;
};

// (A named callback: the 32-bit compiler makes no stdcall function of a lambda.)
inline BOOL CALLBACK matchTopLevel(HWND window, LPARAM param) {
    auto& s = *reinterpret_cast<TopLevelSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if ((s.processId != 0 && owner != s.processId) || !IsWindowVisible(window)) {
        return TRUE;
    }
    char buffer[256] = {};
    if (s.className != nullptr) {
        GetClassNameA(window, buffer, sizeof buffer);
        if (std::strcmp(buffer, s.className) != 0) {
            return TRUE;
        }
    }
    if (s.title != nullptr) {
        GetWindowTextA(window, buffer, sizeof buffer);
        if (std::strcmp(buffer, s.title) != 0) {
            return TRUE;
        }
    }
    s.found = window;
    return FALSE;
}

// The first visible top-level window of the process (of any process when `processId` is 0) with
// the class and the title given (any when null), or none.
inline HWND findTopLevel(DWORD processId, const char* className = nullptr,
                         const char* title = nullptr) {
    TopLevelSearch search{processId, className, title, nullptr};
    EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls until the condition holds or the time is up, running `step` between polls (for
// in-process tests: dispatching the window's messages).
inline bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000,
                      const std::function<void()>& step = {}) {
    // (<chrono> cannot be compiled for code page 936 literals: its micro sign has no GBK byte.)
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (;;) {
        if (step) {
            step();
        }
        if (condition()) {
            return true;
        }
        if (GetTickCount64() > end) {
            return false;
        }
        Sleep(20);
    }
}

// A file of this test run's own in the temporary directory: `prefix`, the process id and `name`.
inline std::string scratchFile(const char* prefix, const char* name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + prefix + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// What a helper process writes into the file, once there is something (the file cannot be read
// while the helper writes it); empty when nothing comes within the time.
inline std::string waitForFileText(const std::string& path, int milliseconds = 20000) {
    std::string text;
    waitUntil(
        [&] {
            const auto bytes = readFile(path);
            text.assign(bytes.begin(), bytes.end());
            return !text.empty();
        },
        milliseconds);
    return text;
}

// The command line that runs `program` with the arguments through the platform's
// runCommandLine, which takes a command's program from the system directory only: the program
// is copied there under `name` (".exe" added; the test's wine prefix is a fresh one).
inline std::string systemDirectoryCommand(const std::string& program, const std::string& name,
                                          const std::string& arguments) {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string copy = std::string(system) + "\\" + name + ".exe";
    if (GetFileAttributesA(copy.c_str()) == INVALID_FILE_ATTRIBUTES) {
        CopyFileA(program.c_str(), copy.c_str(), FALSE);
    }
    return name + " " + arguments;
}

// The pixels of a screen area, top row first, as the 32-bit DIB holds them (0xXXRRGGBB). Only
// the part on the screen is copied (a copy reaching past it would give nothing at all); the
// rest stays 0.
inline std::vector<std::uint32_t> capturePixels(RECT area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return {};
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    const gdi::MemoryBitmap memory(width, height);
    const gdi::WindowDc screen(nullptr);
    RECT visible{};
    const RECT desktop = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (memory.ok() && IntersectRect(&visible, &area, &desktop)) {
        BitBlt(memory.dc(), visible.left - area.left, visible.top - area.top,
               visible.right - visible.left, visible.bottom - visible.top, screen.get(),
               visible.left, visible.top, SRCCOPY);
    }
    if (const std::uint32_t* p = memory.ok() ? memory.pixels() : nullptr) {
        pixels.assign(p, p + pixels.size());
    }
    return pixels;
}

// A copy of a screen area, with pixels as COLORREF.
class ScreenShot {
public:
    explicit ScreenShot(RECT area)
        : area_(area), width_(area.right - area.left), height_(area.bottom - area.top),
          pixels_(capturePixels(area)) {}

    // The colour at screen coordinates inside the area.
    [[nodiscard]] COLORREF at(int x, int y) const {
        const std::uint32_t bgr =
            pixels_[static_cast<std::size_t>(y - area_.top) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x - area_.left)];
        return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
    }

    // How many pixels of the rectangle (screen coordinates) satisfy the test.
    [[nodiscard]] int count(RECT r, const std::function<bool(COLORREF)>& test) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (test(at(x, y))) {
                    ++n;
                }
            }
        }
        return n;
    }

    // Writes the area as a 24-bit BMP file.
    bool saveBmp(const std::string& path) const {
        const int rowBytes = (width_ * 3 + 3) & ~3;
        BITMAPFILEHEADER file{};
        BITMAPINFOHEADER header{};
        header.biSize = sizeof header;
        header.biWidth = width_;
        header.biHeight = height_;
        header.biPlanes = 1;
        header.biBitCount = 24;
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(rowBytes * height_);
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof header;
        file.bfSize = file.bfOffBits + header.biSizeImage;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), sizeof file);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        std::vector<char> row(static_cast<std::size_t>(rowBytes), 0);
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t p =
                    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)];
                row[static_cast<std::size_t>(x) * 3] = static_cast<char>(p & 0xFF);
                row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>((p >> 8) & 0xFF);
                row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>((p >> 16) & 0xFF);
            }
            out.write(row.data(), rowBytes);
        }
        return static_cast<bool>(out);
    }

private:
    RECT area_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

inline bool closeTo(COLORREF a, COLORREF b, int tolerance) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(GetRValue(a), GetRValue(b)) <= tolerance &&
           d(GetGValue(a), GetGValue(b)) <= tolerance && d(GetBValue(a), GetBValue(b)) <= tolerance;
}

// Text pixels: dark ones of black text, reddish ones of the dark red status text (red 128,
// green 0, blue 0), allowing for the smoothed edges blended with the background.
inline bool isDark(COLORREF c) {
    return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90;
}
inline bool isDarkRed(COLORREF c) {
    const int r = GetRValue(c);
    const int g = GetGValue(c);
    const int b = GetBValue(c);
    return r < 220 && r > g + 40 && r > b + 40;
}

// Text is there when more than this many of its pixels are: the shortest text looked for, a
// two-character caption in the 9-point GUI font, covers several times as many, and a box with
// no text in it none.
inline constexpr int textPixels = 20;

// The rectangle of a window in screen coordinates.
inline RECT screenRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// A rectangle of a window's client area in screen coordinates.
inline RECT clientToScreen(HWND hwnd, RECT r) {
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Synthetic input, as a user's keyboard and mouse would give it.
inline void pressKey(WORD key, bool shift = false) {
    std::vector<INPUT> inputs;
    auto add = [&inputs](WORD vk, bool up) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(in);
    };
    if (shift) {
        add(VK_SHIFT, false);
    }
    add(key, false);
    add(key, true);
    if (shift) {
        add(VK_SHIFT, true);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A key pressed while a modifier (VK_MENU, VK_CONTROL) is held down.
inline void pressKeyWith(WORD modifier, WORD key) {
    INPUT inputs[4] = {};
    const WORD keys[4] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, inputs, sizeof(INPUT));
}

inline void mouseButton(POINT screen, DWORD down, DWORD up, int clicks = 1) {
    SetCursorPos(screen.x, screen.y);
    for (int i = 0; i < clicks; ++i) {
        INPUT in[2]{};
        in[0].type = INPUT_MOUSE;
        in[0].mi.dwFlags = down;
        in[1].type = INPUT_MOUSE;
        in[1].mi.dwFlags = up;
        SendInput(2, in, sizeof(INPUT));
    }
}

inline void leftClick(POINT screen, int clicks = 1) {
    mouseButton(screen, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, clicks);
}

inline void rightClick(POINT screen) {
    mouseButton(screen, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

} // namespace wavoro::test
