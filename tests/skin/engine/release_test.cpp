// The engine's end, with the last window it dressed, and the library's release with
// FreeLibrary, which undresses the windows that still live.
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"

namespace wavoro::skin::testing {
namespace {

TEST(Release, EngineEndsWithTheLastWindowAndFreesCleanly) {
    Library library;
    ASSERT_NE(library.attach, nullptr);
    const std::string path = WAVORO_WIN8_SHE;
    ASSERT_EQ(library.attach(path.c_str(), ""), 0); // no window yet: only the hook is set
    TestWindow w = createTestWindow();
    EXPECT_TRUE(isDressed(w.window));
    RECT dressedClient{};
    GetClientRect(w.window, &dressedClient);
    DestroyWindow(w.window);

    // The last dressed window is gone: hook and skin with it. New windows are the system's.
    TestWindow plain = createTestWindow();
    EXPECT_FALSE(isDressed(plain.window));
    EXPECT_FALSE(isDressed(plain.createButton));
    RECT plainClient{};
    GetClientRect(plain.window, &plainClient);
    EXPECT_FALSE(EqualRect(&plainClient, &dressedClient));
    DestroyWindow(plain.window);
    library.release();
    EXPECT_EQ(GetModuleHandleA(skin_export::libraryName), nullptr);
}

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
    TestWindow w = createTestWindow();
    RECT plainClient{};
    GetClientRect(w.window, &plainClient);
    Library library;
    const std::string path = WAVORO_WIN8_SHE;
    ASSERT_EQ(library.attach(path.c_str(), ""), 0);
    showTestWindow(w);
    pump(300);
    EXPECT_TRUE(isDressed(w.window));
    library.release();
    ASSERT_EQ(GetModuleHandleA(skin_export::libraryName), nullptr);

    RECT client{};
    GetClientRect(w.window, &client);
    EXPECT_TRUE(EqualRect(&client, &plainClient));
    expectWorksUndressed(w, "released");
}

WNDPROC coveredProcedure = nullptr;

LRESULT CALLBACK plainSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(coveredProcedure, hwnd, message, wParam, lParam);
}

// Something subclassed a dressed window after the engine, and the library is released: the
// window is undressed all the same and goes on working, though no code of the library is left.
TEST(Release, FreeLibraryWithAnotherSubclassInFrontOfTheDressing) {
    TestWindow w = createTestWindow();
    Library library;
    const std::string path = WAVORO_WIN8_SHE;
    ASSERT_EQ(library.attach(path.c_str(), ""), 0);
    showTestWindow(w);
    pump(300);
    ASSERT_TRUE(isDressed(w.window));
    coveredProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(w.createButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(plainSubclass)));
    library.release();
    ASSERT_EQ(GetModuleHandleA(skin_export::libraryName), nullptr);
    EXPECT_FALSE(isDressed(w.createButton));
    expectWorksUndressed(w, "released-covered");
}

} // namespace
} // namespace wavoro::skin::testing
