// The dressed frame: the title bar and border in the skin's colours, the caption buttons that
// light, press and work, the title that changes, the window dragged by its title bar.
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"

#include <functional>

namespace wavoro::skin::testing {
namespace {

TEST(Frame, DrawsTitleBarAndBorderInTheSkinsColours) {
    const TestWindow& first = shownFirst();
    const FrameLayout l = mainLayout();
    const int tx = 150;
    const int ty = l.title.top;
    const Shot shot = expectShown(first.window, tx, ty, titleColour(450, tx, ty, true));
    savePng(shot, shotPath("dressed"));

    const Box close = l.button(CaptionButton::Close);
    expectPixels(shot, {{30, ty, titleColour(450, 30, ty, true)},
                        {0, 120, colour(Setting::FrameActive)},
                        {449, 120, colour(Setting::FrameActive)},
                        {200, 261, colour(Setting::FrameActive)},
                        {close.left + 2, ty, titleColour(450, close.left + 2, ty, true)}});
    const std::uint32_t glyph =
        shot.colourAt((close.left + close.right) / 2, (close.top + close.bottom) / 2);
    EXPECT_TRUE((glyph & 0xFF) >= 0xE0 && (glyph >> 8 & 0xFF) >= 0xE0)
        << "the close glyph is white:" << hex(glyph);
    // The self-drawn banner is untouched.
    expectPixels(shot, first.window,
                 {{first.banner, 10, 50, kBannerViolet}, {first.banner, 440, 50, kBannerBlue}});
}

TEST(Frame, NewTitleAndRefusedSkinKeepTheDressing) {
    const TestWindow& first = shownFirst();
    SetForegroundWindow(first.window);
    const FrameLayout l = mainLayout();
    const int tx = 150;
    const int ty = l.title.top;
    const std::uint32_t title = titleColour(450, tx, ty, true);
    // The system draws its own caption when the text changes; ours must be back over it.
    SetWindowTextA(first.window, "Wavoro - 新的标题");
    pump(300);
    const Shot shot = expectShown(first.window, tx, ty, title);
    expectPixels(shot, {{tx, l.title.bottom - 1, titleColour(450, tx, l.title.bottom - 1, true)}});

    // A second call with a bad file changes nothing; one with the good file keeps the look.
    const std::string bad = tempPath("bad.she");
    writeFile(bad, {'.', 'S', 'H', 'E', 0, 3});
    EXPECT_EQ(dressed().library.attach(bad.c_str(), ""), static_cast<int>(SkinError::TooShort));
    RECT client{};
    GetClientRect(first.window, &client);
    EXPECT_EQ(client.bottom, l.client.height());
    const std::string good = WAVORO_WIN8_SHE;
    EXPECT_EQ(dressed().library.attach(good.c_str(), ""), 0);
    pump(300);
    expectPixels(expectShown(first.window, tx, ty, title), first.window,
                 {{first.disabledButton, 4, 4, colour(Setting::ButtonFaceDisabled)}});
    GetClientRect(first.window, &client);
    EXPECT_EQ(client.bottom, l.client.height());
    SetWindowTextA(first.window, "Wavoro - Tesmin http://www.tesmin.com");
}

// A resizable window with minimise and maximise boxes: all three caption buttons work.
TEST(Frame, MinimiseAndMaximiseButtonsWork) {
    ASSERT_EQ(dressed().attachResult, 0);
    HWND w = CreateWindowExA(0, "WavoroTestWindow", "resizable", WS_OVERLAPPEDWINDOW, 100, 100, 400,
                             300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(isDressed(w));
    ShowWindow(w, SW_SHOW);
    SetForegroundWindow(w);
    pump(300);
    FrameStyle style;
    style.systemMenu = style.minimizeBox = style.maximizeBox = style.resizable = true;
    // Clicks the button; whether the window then comes to be as `done` says.
    auto click = [&](CaptionButton b, const std::function<bool()>& done) {
        RECT r{};
        GetWindowRect(w, &r);
        const Box box = layoutFrame(r.right - r.left, r.bottom - r.top, style, metrics()).button(b);
        const POINT p = windowPoint(w, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        mouseMove(p.x, p.y);
        mouseDown();
        mouseUp();
        return pumpUntil(done, 5000);
    };
    EXPECT_TRUE(click(CaptionButton::Maximize, [&] { return IsZoomed(w) != FALSE; }));
    style.maximized = true;
    style.maximizedInset = GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    // Maximised, the title bar starts at the screen's top edge.
    RECT screenTop{};
    GetWindowRect(w, &screenTop);
    EXPECT_EQ(screenTop.top + layoutFrame(screenTop.right - screenTop.left,
                                          screenTop.bottom - screenTop.top, style, metrics())
                                  .title.top,
              0);
    savePng(captureScreen({0, 0, GetSystemMetrics(SM_CXSCREEN), 60}), shotPath("maximized-top"));
    // Now the restore button.
    EXPECT_TRUE(click(CaptionButton::Maximize, [&] { return IsZoomed(w) == FALSE; }));
    style.maximized = false;
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 300);
    EXPECT_TRUE(click(CaptionButton::Minimize, [&] { return IsIconic(w) != FALSE; }));
    DestroyWindow(w);
}

TEST(Frame, DraggingTheTitleBarMovesTheWindow) {
    TestWindow w = createTestWindow("drag me");
    showTestWindow(w);
    pump(300);
    RECT before{};
    GetWindowRect(w.window, &before);
    const POINT grip = windowPoint(w.window, 200, mainLayout().title.top + 8);
    drag(grip, 60, 40);
    RECT after{};
    pumpUntil(
        [&] {
            GetWindowRect(w.window, &after);
            return after.left != before.left || after.top != before.top;
        },
        5000);
    EXPECT_EQ(after.left - before.left, 60);
    EXPECT_EQ(after.top - before.top, 40);
    EXPECT_EQ(after.right - after.left, 450);
    EXPECT_EQ(after.bottom - after.top, 262);
    DestroyWindow(w.window);
}

// The last of the suite: it closes the suite's window.
TEST(Frame, CloseButtonLightsPressesAndCloses) {
    const TestWindow& first = shownFirst();
    const FrameLayout l = mainLayout();
    const Box close = l.button(CaptionButton::Close);
    const int x = close.left + 2;
    const int ty = l.title.top;
    const POINT centre =
        windowPoint(first.window, (close.left + close.right) / 2, (close.top + close.bottom) / 2);
    mouseMove(centre.x, centre.y);
    savePng(expectShown(first.window, x, ty, colour(Setting::CloseHoverBack)),
            shotPath("close-hover"));

    mouseDown();
    expectShown(first.window, x, ty, colour(Setting::ClosePressedBack));
    // Slid off while held: not pressed, and releasing there would not close.
    mouseMove(centre.x - 100, centre.y);
    expectShown(first.window, x, ty, titleColour(450, x, ty, true));
    mouseMove(centre.x, centre.y);
    expectShown(first.window, x, ty, colour(Setting::ClosePressedBack));
    EXPECT_TRUE(IsWindow(first.window));
    events.destroyed = false;
    mouseUp();
    pumpUntil([&] { return !IsWindow(first.window); }, 2000);
    EXPECT_FALSE(IsWindow(first.window));
    EXPECT_TRUE(events.destroyed);
}

} // namespace
} // namespace wavoro::skin::testing
