// Which windows the engine dresses: the window that exists when it is attached, with its
// controls, keeping their places; windows made later, message boxes included; and every paint
// releasing what it made.
#include "tests/skin/engine/engine_fixture.h"

#include "common/gdi.h"

#include "tests/support/message_box.h"
#include "tests/support/win_check.h"

#include <utility>

namespace wavoro::skin::testing {
namespace {

TEST(Dressed, ExistingWindowKeepsItsOuterSizeAndControls) {
    DressedSuite& d = dressed();
    const TestWindow& first = d.first;
    ASSERT_NE(d.library.attach, nullptr);
    ASSERT_EQ(d.attachResult, 0);
    EXPECT_FALSE(IsWindowVisible(first.window)) << "attaching must not show the window";
    RECT outer{};
    GetWindowRect(first.window, &outer);
    EXPECT_EQ(outer.right - outer.left, 450);
    EXPECT_EQ(outer.bottom - outer.top, 262);
    EXPECT_TRUE(EqualRect(&outer, &d.firstOuter));
    RECT client{};
    GetClientRect(first.window, &client);
    const FrameLayout l = mainLayout();
    EXPECT_EQ(client.right, l.client.width());
    EXPECT_EQ(client.bottom, l.client.height());
    for (int i = 0; i < TestWindow::kChildren; ++i) {
        const RECT now = childPlace(first.child(i));
        EXPECT_TRUE(EqualRect(&now, &d.firstPlaces[i])) << "control " << i << " moved or resized";
        EXPECT_EQ(GetWindowLongPtrA(first.child(i), GWLP_USERDATA), kUserDataMark);
    }
    EXPECT_EQ(GetWindowLongPtrA(first.window, GWLP_USERDATA), kUserDataMark);
    EXPECT_TRUE(isDressed(first.window));
    EXPECT_TRUE(isDressed(first.createButton));
    EXPECT_TRUE(isDressed(first.disabledButton));
    EXPECT_TRUE(isDressed(first.nameEdit));
    EXPECT_TRUE(isDressed(first.group));
    // Self-drawn controls are left alone.
    EXPECT_FALSE(isDressed(first.banner));
    EXPECT_FALSE(isDressed(first.nameLabel));
}

TEST(Dressed, InactiveWindowShowsTheInactiveLookAndNewWindowsAreDressed) {
    const TestWindow& first = shownFirst();
    // A second window, made after the skin was attached: dressed through the hook.
    TestWindow second = createTestWindow("second");
    EXPECT_TRUE(isDressed(second.window));
    EXPECT_TRUE(isDressed(second.createButton));
    // Below the first window's title bar, on the screen.
    SetWindowPos(second.window, nullptr, 20, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    showTestWindow(second);
    const int tx = 150;
    const int ty = mainLayout().title.top;
    const Shot shot = expectShown(first.window, tx, ty, titleColour(450, tx, ty, false));
    savePng(shot, shotPath("inactive"));
    expectPixels(shot, {{0, 120, colour(Setting::FrameInactive)}});
    expectPixels(captureWindow(second.window), {{tx, ty, titleColour(450, tx, ty, true)}});
    DestroyWindow(second.window);
    SetForegroundWindow(first.window);
    expectShown(first.window, tx, ty, titleColour(450, tx, ty, true));
}

// How many more GDI objects the process can make (wine gives no count of its own): made
// until the system refuses, then all deleted again.
int gdiRoom() {
    std::vector<gdi::Brush> brushes;
    brushes.reserve(70000);
    while (brushes.size() < 70000) {
        gdi::Brush b(CreateSolidBrush(RGB(1, 2, 3)));
        if (b.get() == nullptr) {
            break;
        }
        brushes.push_back(std::move(b));
    }
    return static_cast<int>(brushes.size());
}

void paintRounds(const TestWindow& w, int rounds) {
    const gdi::WindowDc windowDc(w.window);
    const HDC dc = windowDc.get();
    for (int i = 0; i < rounds; ++i) {
        SendMessageA(w.window, WM_NCPAINT, 1, 0);
        SendMessageA(w.createButton, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0);
        SendMessageA(w.group, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0);
        SendMessageA(w.passwordEdit, WM_NCPAINT, 1, 0);
        InvalidateRect(w.passwordEdit, nullptr, FALSE);
        UpdateWindow(w.passwordEdit);
    }
}

// Every paint of the frame and the controls releases what it made.
TEST(Dressed, PaintingReleasesItsGdiObjects) {
    const TestWindow& first = shownFirst();
    paintRounds(first, 20); // whatever the system keeps for itself after the first paints
    const int before = gdiRoom();
    paintRounds(first, 400);
    const int after = gdiRoom();
    EXPECT_TRUE(before > 1000) << before;
    EXPECT_TRUE(before - after < 20) << "GDI objects left behind by 400 paints:" << before - after;
}

// The message box: found by the timer that runs inside its loop, captured, closed.
struct BoxCheck {
    bool seen = false;
    bool dressed = false;
    Shot shot;
    RECT button{};
};
BoxCheck box;

void CALLBACK onBoxTimer(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND found = test::findMessageBox(GetCurrentProcessId());
    if (found == nullptr) {
        return;
    }
    box.seen = true;
    box.dressed = isDressed(found);
    pump(400);
    box.shot = captureWindow(found);
    if (HWND ok = GetDlgItem(found, IDOK)) {
        GetWindowRect(ok, &box.button);
        RECT w{};
        GetWindowRect(found, &w);
        OffsetRect(&box.button, -w.left, -w.top);
    }
    test::answerMessageBox(found);
}

TEST(Dressed, MessageBoxIsDressed) {
    const TestWindow& first = shownFirst();
    SetTimer(nullptr, 0, 300, onBoxTimer);
    MessageBoxA(first.window, "无线热点名称至少需要8个字符！", "信息：", MB_OK | MB_TASKMODAL);
    ASSERT_TRUE(box.seen);
    EXPECT_TRUE(box.dressed);
    savePng(box.shot, shotPath("message-box"));
    const int width = box.shot.width;
    const FrameLayout l = mainLayout(width, box.shot.height);
    expectPixels(box.shot,
                 {{0, box.shot.height / 2, colour(Setting::FrameActive)},
                  {width / 2, l.title.top, titleColour(width, width / 2, l.title.top, true)}});
    ASSERT_TRUE(box.button.right > 0);
    // Its OK button is a flat button too (the default one: the focus colour around it).
    expectPixels(box.shot,
                 {{box.button.left, box.button.top + 10, colour(Setting::ButtonBorderFocus)}});
}

} // namespace
} // namespace wavoro::skin::testing
