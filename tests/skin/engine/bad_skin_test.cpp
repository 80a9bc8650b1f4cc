// A bad skin file: refused with its reason, and nothing changes, not even for windows made
// later (no engine, no hook).
#include "tests/skin/engine/engine_fixture.h"

#include "tests/support/win_check.h"
#include "tests/support/win_support.h"

namespace wavoro::skin::testing {
namespace {

TEST(BadSkin, RefusedWithoutChangingAnything) {
    TestWindow w = createTestWindow();
    showTestWindow(w);
    pump(800);
    RECT clientBefore{};
    GetClientRect(w.window, &clientBefore);
    // The baseline shot, taken after showing and pumping, that every later capture must equal.
    const Shot before = captureWindow(w.window);

    Library library;
    ASSERT_NE(library.attach, nullptr);
    const std::vector<std::uint8_t> good = test::readFile(WAVORO_WIN8_SHE);
    // More than 15 bytes keeps indices 5 and 6 in range and leaves the truncated half non-empty; a
    // 100-byte file, say, is cut to 50.
    ASSERT_TRUE(good.size() > 15);
    std::vector<std::uint8_t> truncated(good.begin(),
                                        good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> longer = good;
    // Changes only byte 6, so the file keeps its full length, and this case expects BrokenStream.
    longer[6] = static_cast<std::uint8_t>(longer[6] + 1);
    std::vector<std::uint8_t> version = good;
    // Only byte 5 differs from the good file, and this case expects BadVersion.
    version[5] = 0x02;
    const std::string text = "not a skin file";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int expected;
    };
    const std::vector<Case> cases = {
        {"empty.she", {}, static_cast<int>(SkinError::TooShort)},
        {"text.she", {text.begin(), text.end()}, static_cast<int>(SkinError::BadSignature)},
        {"truncated.she", truncated, static_cast<int>(SkinError::BrokenStream)},
        {"longer.she", longer, static_cast<int>(SkinError::BrokenStream)},
        {"version.she", version, static_cast<int>(SkinError::BadVersion)},
    };
    for (const Case& c : cases) {
        const std::string path = tempPath(c.name);
        writeFile(path, c.bytes);
        // Each bad file must be refused with its own error code; streaming the name tells which
        // case failed.
        EXPECT_EQ(library.attach(path.c_str(), ""), c.expected) << c.name;
    }
    // A path to no file, an empty path and a null path all count as unreadable.
    EXPECT_EQ(library.attach(tempPath("missing.she").c_str(), ""),
              static_cast<int>(SkinError::Unreadable));
    EXPECT_EQ(library.attach("", ""), static_cast<int>(SkinError::Unreadable));
    EXPECT_EQ(library.attach(nullptr, ""), static_cast<int>(SkinError::Unreadable));

    // The window looks exactly as before, and keeps its client area.
    RedrawWindow(w.window, nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pump(500);
    RECT clientAfter{};
    GetClientRect(w.window, &clientAfter);
    EXPECT_TRUE(EqualRect(&clientBefore, &clientAfter));
    const Shot after = captureWindow(w.window);
    EXPECT_TRUE(after == before) << "the window changed after a refused skin file";
    savePng(after, shotPath("bad-skin"));
    // A refused skin must leave every child undressed as well.
    for (int i = 0; i < TestWindow::kChildren; ++i) {
        EXPECT_FALSE(isDressed(w.child(i)));
    }
    DestroyWindow(w.window);

    // No hook either: a window made now is the system's own.
    TestWindow later = createTestWindow();
    showTestWindow(later);
    pump(800);
    EXPECT_FALSE(isDressed(later.window));
    // Compared with the first window's baseline, so a fresh window from the same helper must look
    // just like the undressed original.
    EXPECT_TRUE(captureWindow(later.window) == before);
    DestroyWindow(later.window);
    library.release();
}

} // namespace
} // namespace wavoro::skin::testing
