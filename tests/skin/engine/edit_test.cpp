// The dressed edit box: a one-pixel border in the skin's colour, for the focused field, the
// other one, and under the mouse.
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"

namespace wavoro::skin::testing {
namespace {

TEST(Edit, BordersOfTheFocusedFieldAndTheOther) {
    const TestWindow& first = shownFirst();
    EXPECT_EQ(GetFocus(), first.nameEdit);
    const Shot shot =
        expectShown(first.window, first.nameEdit, 0, 10, colour(Setting::EditBorderFocus));
    expectPixels(shot, first.window,
                 {{first.passwordEdit, 0, 10, colour(Setting::EditBorder)},
                  {first.passwordEdit, 100, 24, colour(Setting::EditBorder)}});
}

TEST(Edit, BorderFollowsHoverAndFocus) {
    const TestWindow& first = shownFirst();
    const HWND e = first.passwordEdit;
    const POINT c = centreOf(e);
    mouseMove(c.x, c.y);
    expectShown(first.window, e, 0, 10, colour(Setting::EditBorderHover));
    mouseDown();
    mouseUp();
    EXPECT_EQ(GetFocus(), e);
    savePng(expectShown(first.window, e, 0, 10, colour(Setting::EditBorderFocus)),
            shotPath("edit-focus"));
    mouseMove(c.x, c.y + 150);
}

} // namespace
} // namespace wavoro::skin::testing
