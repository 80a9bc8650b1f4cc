// What the engine's tests share: jedata.dll loaded as the program loads it, the skin read for
// the colours to expect, the main window's frame arithmetic, and pixel probes of screenshots.
//
// The engine at work under wine: SkinH_AttachEx called as the program does, on a window shaped
// like the main window, checked on screenshots taken from the screen, with real mouse input.
// Each suite runs as a process of its own with a fresh engine (see CMakeLists): BadSkin without
// an engine; Dressed (which windows), Frame, Button, Edit and Group with one attached before the
// window is shown; Release for the engine's end and the library's release. A suite's tests run
// in the order of their file. (The runner is the Windows test programs' own,
// tests/support/win_check.h: an argument runs the tests whose name contains it.)
#pragma once

#include "common/skin_export.h"
#include "skin/engine/frame_layout.h"
#include "skin/skin_file.h"
#include "tests/skin/engine/screen.h"
#include "tests/skin/engine/test_window.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace wavoro::skin::testing {

using Attach = skin_export::Function;

// jedata.dll, loaded from the test's own directory as the program would load it.
struct Library {
    HMODULE module = LoadLibraryA(skin_export::libraryName);
    Attach attach = module != nullptr ? reinterpret_cast<Attach>(reinterpret_cast<void (*)()>(
                                            GetProcAddress(module, skin_export::functionName)))
                                      : nullptr;
    void release() {
        if (module != nullptr) {
            FreeLibrary(module);
            module = nullptr;
            attach = nullptr;
        }
    }
};

// Where a screenshot of that name is left (build/skin/shots).
std::string shotPath(const char* name);
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::string tempPath(const char* name);

// The skin as the test reads it, for the colours to expect.
const Skin& skin();
std::uint32_t colour(Setting s);
FrameMetrics metrics();
// The frame of a window of the main window's style.
FrameLayout mainLayout(int width = 450, int height = 262);
// The title bar's own picture at (x, y) of the window, where no text, icon or glyph lies.
std::uint32_t titleColour(int width, int x, int y, bool active);

// A point of a child control, relative to the window's outer corner.
POINT inWindow(HWND window, HWND control, int x, int y);
POINT centreOf(HWND hwnd);
// Moves the mouse onto the middle of a window; gives that point.
POINT moveOnto(HWND hwnd);
std::string hex(std::uint32_t v);
bool isDressed(HWND hwnd);

// ---- pixel probes --------------------------------------------------------------------------

// A colour expected at (x, y) of the window, relative to its outer corner.
struct WindowPixel {
    int x;
    int y;
    std::uint32_t colour;
};
void expectPixels(const Shot& shot, std::initializer_list<WindowPixel> pixels);

// A colour expected at (x, y) of a control of the window, relative to the control's corner.
struct ControlPixel {
    HWND control;
    int x;
    int y;
    std::uint32_t colour;
};
void expectPixels(const Shot& shot, HWND window, std::initializer_list<ControlPixel> pixels);

// Waits until the window shows `colour` at (x, y) of its outer rectangle, checks that it does,
// and returns the shot.
Shot expectShown(HWND window, int x, int y, std::uint32_t colour);
// The same at (x, y) of a control of the window.
Shot expectShown(HWND window, HWND control, int x, int y, std::uint32_t colour);

// ---- the suites with an engine -------------------------------------------------------------

// The suite's one window, made hidden before the skin is attached (as the program's main
// window is), and the engine attached once; later windows are dressed through the hook.
struct DressedSuite {
    TestWindow first;
    RECT firstOuter{};
    RECT firstPlaces[TestWindow::kChildren]{};
    Library library;
    int attachResult = -1;

    DressedSuite();
};
DressedSuite& dressed();

// The suite's window, shown, with the mouse away from it (the first test of the Dressed suite
// looks at it while it is still hidden).
const TestWindow& shownFirst();

} // namespace wavoro::skin::testing
