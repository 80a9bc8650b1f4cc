// The dressed group box: its frame in the skin's colour, and its inside filled with the
// parent's background (no leftovers of the system's own drawing).
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"

namespace wavoro::skin::testing {
namespace {

TEST(Group, FrameInTheSkinsColourAndInsideFilled) {
    const TestWindow& first = shownFirst();
    const Shot shot = expectShown(first.window, first.group, 0, 40, colour(Setting::GroupFrame));
    expectPixels(shot, first.window, {{first.group, 10, 70, GetSysColor(COLOR_BTNFACE)}});
}

} // namespace
} // namespace wavoro::skin::testing
