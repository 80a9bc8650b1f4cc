/*
 * Shared helpers for the engine tests: the skin file is read once to supply expected colours, the
 * main window's frame layout is recomputed from its metrics, and control-relative points are
 * turned into window-relative ones so screenshot pixels can be compared as hex strings.
 * DressedSuite is built lazily on first use by creating the window hidden, recording its outer
 * rectangle and child places, and only then attaching the library. shownFirst shows that window
 * once for the tests that need it on screen.
 */
#include "tests/skin/engine/engine_fixture.h"

#include "skin/engine/canvas.h"

#include "tests/support/win_check.h"
#include "tests/support/win_support.h"

#include <cstdio>

namespace wavoro::skin::testing {

namespace {

// A pixel (0x00RRGGBB) as a skin colour (0x00BBGGRR): the same swap of red and blue as pixelOf.
constexpr std::uint32_t colourOf(std::uint32_t pixel) {
    return pixelOf(pixel);
}

} // namespace

std::string shotPath(const char* name) {
    return std::string(WAVORO_SHOTS_DIR) + "/" + name + ".png";
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::string tempPath(const char* name) {
    char dir[MAX_PATH];
    // GetTempPathA gives the directory with a trailing backslash, so the name is appended
    // directly.
    GetTempPathA(sizeof dir, dir);
    return std::string(dir) + name;
}

const Skin& skin() {
    static LoadedSkin loaded;
    static bool done = false;
    // done is set before loading, so a failed load is reported once and later calls return
    // whatever loaded holds.
    if (!done) {
        done = true;
        const SkinError error = loadSkin(test::readFile(WAVORO_WIN8_SHE), loaded);
        EXPECT_EQ(error, SkinError::None) << WAVORO_WIN8_SHE;
    }
    return loaded.skin();
}

std::uint32_t colour(Setting s) {
    return skin()[s];
}

FrameMetrics metrics() {
    return {skin().metric(Setting::TitleHeight),        skin().metric(Setting::BorderWidth),
            skin().metric(Setting::CaptionButtonWidth), skin().metric(Setting::TitleIconSize),
            skin().metric(Setting::TitlePadding),       4};
}

// The defaults match the outer size, 450 by 262, that the Dressed suite expects of its window.
FrameLayout mainLayout(int width, int height) {
    FrameStyle style;
    style.systemMenu = true;
    style.hasIcon = true;
    return layoutFrame(width, height, style, metrics());
}

std::uint32_t titleColour(int width, int x, int y, bool active) {
    const FrameLayout l = mainLayout(width);
    // The buffer covers only rows 0 to title.bottom: for width 450, that is 450 * title.bottom
    // pixels, enough to hold the stretched title picture.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * l.title.bottom));
    Canvas canvas(pixels.data(), width, l.title.bottom);
    canvas.stretch(skin().image(active ? Image::TitleActive : Image::TitleInactive), l.title);
    return colourOf(canvas.at(x, y));
}

POINT inWindow(HWND window, HWND control, int x, int y) {
    RECT w{};
    RECT c{};
    GetWindowRect(window, &w);
    GetWindowRect(control, &c);
    // Example: a window at (100, 50) and a control at (130, 120), probed at (4, 4), give (34, 74).
    return {c.left - w.left + x, c.top - w.top + y};
}

POINT centreOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT moveOnto(HWND hwnd) {
    const POINT c = centreOf(hwnd);
    mouseMove(c.x, c.y);
    return c;
}

std::string hex(std::uint32_t v) {
    char buffer[16];
    // Padding to six digits keeps 0x00RRGGBB values the same width, so a mismatch shows two
    // readable colours.
    std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(v));
    return buffer;
}

bool isDressed(HWND hwnd) {
    // The reply is nonzero only when the window's procedure answers this registered message; a
    // window left to the system gives 0.
    return SendMessageA(hwnd, RegisterWindowMessageA("Wavoro.SkinDressing"), 0x57564B53, 0) != 0;
}

void expectPixels(const Shot& shot, std::initializer_list<WindowPixel> pixels) {
    for (const WindowPixel& p : pixels) {
        EXPECT_EQ(hex(shot.colourAt(p.x, p.y)), hex(p.colour)) << "at" << p.x << p.y;
    }
}

void expectPixels(const Shot& shot, HWND window, std::initializer_list<ControlPixel> pixels) {
    for (const ControlPixel& p : pixels) {
        const POINT at = inWindow(window, p.control, p.x, p.y);
        EXPECT_EQ(hex(shot.colourAt(at.x, at.y)), hex(p.colour))
            << "control" << GetDlgCtrlID(p.control) << "at" << p.x << p.y;
    }
}

Shot expectShown(HWND window, int x, int y, std::uint32_t colour) {
    // captureWhen waits for the colour; the check after it reports the colour actually seen if it
    // never came.
    Shot shot = captureWhen(window, x, y, colour);
    expectPixels(shot, {{x, y, colour}});
    return shot;
}

Shot expectShown(HWND window, HWND control, int x, int y, std::uint32_t colour) {
    const POINT at = inWindow(window, control, x, y);
    return expectShown(window, at.x, at.y, colour);
}

DressedSuite::DressedSuite() {
    first = createTestWindow();
    GetWindowRect(first.window, &firstOuter);
    for (int i = 0; i < TestWindow::kChildren; ++i) {
        firstPlaces[i] = childPlace(first.child(i));
    }
    // If the library or its export is missing, attachResult stays -1 and the first Dressed test
    // fails on it.
    if (library.attach != nullptr) {
        const std::string path = WAVORO_WIN8_SHE;
        attachResult = library.attach(path.c_str(), "");
    }
}

DressedSuite& dressed() {
    // Allocated once and never deleted, so the window and the loaded library last through every
    // test of the process.
    static DressedSuite* suite = new DressedSuite;
    return *suite;
}

const TestWindow& shownFirst() {
    const TestWindow& first = dressed().first;
    // Only the first call shows the window; later calls return it as earlier tests left it.
    if (!IsWindowVisible(first.window)) {
        // The mouse may rest where an earlier suite left it; over a control it would light it.
        mouseMove(0, 0);
        showTestWindow(first);
        pump(300);
    }
    return first;
}

} // namespace wavoro::skin::testing

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
