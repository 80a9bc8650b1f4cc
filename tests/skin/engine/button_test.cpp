// The dressed push button: a flat face with a thin border, greyed when disabled, lit under the
// mouse, pressed, focused, and still clicking.
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"

namespace wavoro::skin::testing {
namespace {

TEST(Button, FlatFaceAndThinBorderTheDisabledOneGreyed) {
    const TestWindow& first = shownFirst();
    const Shot shot =
        expectShown(first.window, first.wifiButton, 4, 4, colour(Setting::ButtonFace));
    expectPixels(shot, first.window,
                 {{first.wifiButton, 0, 0, colour(Setting::ButtonBorder)},
                  {first.disabledButton, 4, 4, colour(Setting::ButtonFaceDisabled)},
                  {first.disabledButton, 0, 0, colour(Setting::ButtonBorderDisabled)}});
}

TEST(Button, LightsUnderTheMouseAndPresses) {
    const TestWindow& first = shownFirst();
    const HWND b = first.wifiButton;
    const POINT c = centreOf(b);
    mouseMove(c.x, c.y);
    Shot shot = expectShown(first.window, b, 4, 4, colour(Setting::ButtonFaceHover));
    savePng(shot, shotPath("button-hover"));
    expectPixels(shot, first.window, {{b, 0, 0, colour(Setting::ButtonBorderHover)}});

    mouseDown();
    shot = expectShown(first.window, b, 4, 4, colour(Setting::ButtonFacePressed));
    savePng(shot, shotPath("button-pressed"));
    expectPixels(shot, first.window, {{b, 0, 0, colour(Setting::ButtonBorderPressed)}});
    EXPECT_EQ(events.wifiClicks, 0);

    mouseUp();
    EXPECT_EQ(events.wifiClicks, 1) << "the click still reaches the window";
    // Pressed, the button took the focus: the focus border, its width, the dotted cue.
    const int width = skin().metric(Setting::FocusBorderWidth);
    EXPECT_EQ(GetFocus(), b);
    expectPixels(captureWindow(first.window), first.window,
                 {{b, width - 1, 10, colour(Setting::ButtonBorderFocus)},
                  {b, width + 8, width + 8, colour(Setting::ButtonFaceHover)}});

    // Away from it: its normal face again, and the edit loses its focus border.
    mouseMove(c.x, c.y + 120);
    shot = expectShown(first.window, b, 6, 6, colour(Setting::ButtonFace));
    expectPixels(shot, first.window, {{first.nameEdit, 0, 10, colour(Setting::EditBorder)}});
}

} // namespace
} // namespace wavoro::skin::testing
