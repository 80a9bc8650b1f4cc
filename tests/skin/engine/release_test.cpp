// The engine's end, with the last window it dressed, and the library's release with
// FreeLibrary, which undresses the windows that still live.
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"

namespace wavoro::skin::testing {
namespace {

// Attaches the skin of the tests through the library's export, as the program does; the export's
// answer, or -1 without one.
int attachSkin(const Library& library) {
    if (library.attach == nullptr) {
        return -1;
    }
    const std::string path = WAVORO_WIN8_SHE;
    return library.attach(path.c_str(), "");
}

RECT clientOf(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return client;
}

// Releases the library; whether it is gone from the process.
bool releaseLibrary(Library& library) {
    library.release();
    return GetModuleHandleA(skin_export::libraryName) == nullptr;
}

TEST(Release, EngineEndsWithTheLastWindowAndFreesCleanly) {
    Library library;
    ASSERT_EQ(attachSkin(library), 0); // no window yet: only the hook is set
    TestWindow w = createTestWindow();
    EXPECT_TRUE(isDressed(w.window));
    const RECT dressedClient = clientOf(w.window);
    DestroyWindow(w.window);

    // The last dressed window is gone: hook and skin with it. New windows are the system's.
    TestWindow plain = createTestWindow();
    EXPECT_FALSE(isDressed(plain.window));
    EXPECT_FALSE(isDressed(plain.createButton));
    const RECT plainClient = clientOf(plain.window);
    EXPECT_FALSE(EqualRect(&plainClient, &dressedClient));
    DestroyWindow(plain.window);
    EXPECT_TRUE(releaseLibrary(library));
}

// A window made before the library is loaded, as the program's main window is; then the skin is
// attached and the window shown, dressed.
struct DressedWindow {
    TestWindow w = createTestWindow();
    RECT plainClient = clientOf(w.window);
    Library library;

    // Whether the skin was attached and the shown window wears it.
    bool dress() {
        if (attachSkin(library) != 0) {
            return false;
        }
        showTestWindow(w);
        pump(300);
        return isDressed(w.window);
    }
};

// A window dressed when the library was released: it goes on, as the system draws it, and
// still works: a click reaches its button, it repaints and it closes.
void expectWorksUndressed(TestWindow& w, const char* shot) {
    EXPECT_FALSE(isDressed(w.window));
    const POINT c = centreOf(w.createButton);
    mouseMove(c.x, c.y);
    mouseDown();
    mouseUp();
    EXPECT_EQ(events.createClicks, 1);
    RedrawWindow(w.window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    pump(300);
    savePng(captureWindow(w.window), shotPath(shot));
    DestroyWindow(w.window);
    EXPECT_TRUE(events.destroyed);
}

TEST(Release, FreeLibraryUndressesWindowsThatStillLive) {
    DressedWindow d;
    ASSERT_TRUE(d.dress());
    ASSERT_TRUE(releaseLibrary(d.library));

    const RECT client = clientOf(d.w.window);
    EXPECT_TRUE(EqualRect(&client, &d.plainClient));
    expectWorksUndressed(d.w, "released");
}

WNDPROC coveredProcedure = nullptr;

LRESULT CALLBACK plainSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(coveredProcedure, hwnd, message, wParam, lParam);
}

// Something subclassed a dressed window after the engine, and the library is released: the
// window is undressed all the same and goes on working, though no code of the library is left.
TEST(Release, FreeLibraryWithAnotherSubclassInFrontOfTheDressing) {
    DressedWindow d;
    ASSERT_TRUE(d.dress());
    coveredProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        d.w.createButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(plainSubclass)));
    ASSERT_TRUE(releaseLibrary(d.library));
    EXPECT_FALSE(isDressed(d.w.createButton));
    expectWorksUndressed(d.w, "released-covered");
}

} // namespace
} // namespace wavoro::skin::testing
