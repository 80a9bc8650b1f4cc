// The dressed frame's layout and hit-testing, and the pixel operations that draw it.
#include "skin/engine/canvas.h"
#include "skin/engine/frame_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

namespace wavoro::skin {
namespace {

const FrameMetrics kMetrics{24, 1, 40, 16, 6, 4};

// The main window: 450 x 262, fixed frame, system menu and icon, no minimise or maximise.
FrameStyle mainWindow() {
    FrameStyle style;
    style.systemMenu = true;
    style.hasIcon = true;
    return style;
}

// What the frame hit-tests to at a point (x, y) of the window.
struct Hit {
    int x, y;
    FramePart part;
};

void expectHits(const FrameLayout& l, const FrameStyle& style, std::span<const Hit> hits) {
    for (const Hit& h : hits) {
        EXPECT_EQ(hitTest(l, style, kMetrics, h.x, h.y), h.part) << h.x << "," << h.y;
    }
}

TEST(FrameLayout, MainWindowKeepsItsOuterSize) {
    const FrameLayout l = layoutFrame(450, 262, mainWindow(), kMetrics);
    EXPECT_EQ(l.window.width(), 450);
    EXPECT_EQ(l.window.height(), 262);
    // 1-pixel border and a 24-pixel title: the client area is 448 x 236, enough for the
    // controls that reach down to 232.
    EXPECT_EQ(l.client.left, 1);
    EXPECT_EQ(l.client.top, 25);
    EXPECT_EQ(l.client.width(), 448);
    EXPECT_EQ(l.client.height(), 236);
    EXPECT_EQ(l.button(CaptionButton::Close).right, 449);
    EXPECT_EQ(l.button(CaptionButton::Close).width(), 40);
    EXPECT_TRUE(l.button(CaptionButton::Maximize).empty());
    EXPECT_TRUE(l.button(CaptionButton::Minimize).empty());
    EXPECT_EQ(l.icon.left, 7);
    EXPECT_EQ(l.icon.top, 5);
    EXPECT_EQ(l.text.left, l.icon.right + 6);
    EXPECT_EQ(l.text.right, l.button(CaptionButton::Close).left);
}

TEST(FrameLayout, HitTestsTheMainWindow) {
    const FrameStyle style = mainWindow();
    const FrameLayout l = layoutFrame(450, 262, style, kMetrics);
    const Hit hits[] = {
        {200, 12, FramePart::Caption},   {200, 0, FramePart::Caption},
        {420, 12, FramePart::Close},     {448, 1, FramePart::Close},
        {409, 12, FramePart::Close},     {408, 12, FramePart::Caption},
        {10, 10, FramePart::SystemMenu}, {3, 12, FramePart::Caption},
        {200, 25, FramePart::Client},    {200, 260, FramePart::Client},
        {0, 100, FramePart::Border},     {449, 100, FramePart::Border},
        {200, 261, FramePart::Border},   {449, 0, FramePart::Border},
        {450, 10, FramePart::Nowhere},   {-1, 10, FramePart::Nowhere},
    };
    expectHits(l, style, hits);
}

TEST(FrameLayout, ResizableWindowSizesByItsEdges) {
    FrameStyle style = mainWindow();
    style.resizable = true;
    style.minimizeBox = true;
    style.maximizeBox = true;
    const FrameLayout l = layoutFrame(300, 200, style, kMetrics);
    EXPECT_EQ(l.button(CaptionButton::Maximize).right, l.button(CaptionButton::Close).left);
    EXPECT_EQ(l.button(CaptionButton::Minimize).right, l.button(CaptionButton::Maximize).left);
    const Hit hits[] = {
        {0, 0, FramePart::TopLeft},         {7, 0, FramePart::TopLeft},
        {0, 7, FramePart::TopLeft},         {150, 0, FramePart::Top},
        {299, 0, FramePart::TopRight},      {299, 100, FramePart::Right},
        {299, 199, FramePart::BottomRight}, {150, 199, FramePart::Bottom},
        {0, 199, FramePart::BottomLeft},    {0, 100, FramePart::Left},
        {3, 100, FramePart::Left},          {4, 100, FramePart::Client},
        {150, 4, FramePart::Caption},       {240, 12, FramePart::Maximize},
        {200, 12, FramePart::Minimize},
    };
    expectHits(l, style, hits);
    // Maximised, the frame does not size, and the title starts where the screen does.
    style.maximized = true;
    style.maximizedInset = 8;
    const FrameLayout m = layoutFrame(1040, 784, style, kMetrics);
    EXPECT_EQ(m.title.top, 8);
    EXPECT_EQ(m.client.top, 32);
    EXPECT_EQ(m.client.left, 8);
    EXPECT_EQ(hitTest(m, style, kMetrics, 8, 8), FramePart::Caption);
    EXPECT_EQ(hitTest(m, style, kMetrics, 1030, 12), FramePart::Close);
}

TEST(FrameLayout, WindowWithoutSystemMenuHasOnlyItsTitle) {
    FrameStyle style;
    style.hasIcon = true; // no system menu: no icon drawn either
    const FrameLayout l = layoutFrame(200, 100, style, kMetrics);
    EXPECT_TRUE(l.icon.empty());
    EXPECT_TRUE(l.button(CaptionButton::Close).empty());
    EXPECT_EQ(l.text.left, 7);
    EXPECT_EQ(l.text.right, 199);
    EXPECT_EQ(hitTest(l, style, kMetrics, 190, 10), FramePart::Caption);
}

// A window narrower than its caption buttons still lays out inside itself.
TEST(FrameLayout, TinyWindowStaysInside) {
    FrameStyle style = mainWindow();
    style.minimizeBox = style.maximizeBox = true;
    const FrameLayout l = layoutFrame(50, 10, style, kMetrics);
    for (const Box& b : l.buttons) {
        EXPECT_GE(b.left, 1);
        EXPECT_LE(b.right, 49);
    }
    EXPECT_LE(l.title.bottom, 10);
    EXPECT_LE(l.client.top, l.client.bottom);
    EXPECT_LE(l.text.left, l.text.right);
}

std::vector<std::uint8_t> pixels(std::initializer_list<std::uint32_t> argb) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t p : argb) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(p >> (8 * i)));
        }
    }
    return bytes;
}

TEST(Canvas, StretchSpreadsColumnsEndToEnd) {
    const auto bytes = pixels({0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000});
    const ImageView image{2, 2, bytes.data()}; // top row black..blue, bottom green..red
    std::vector<std::uint32_t> px(5 * 4, 0x123456);
    Canvas canvas(px.data(), 5, 4);
    canvas.stretch(image, {0, 0, 5, 4});
    EXPECT_EQ(canvas.at(0, 0), 0x000000u);
    EXPECT_EQ(canvas.at(4, 0), 0x0000FFu);
    EXPECT_EQ(canvas.at(2, 1), 0x000080u); // halfway, rounded
    EXPECT_EQ(canvas.at(0, 2), 0x00FF00u);
    EXPECT_EQ(canvas.at(4, 3), 0xFF0000u);
    // Partly outside: clipped, nothing written past the pixels (checked by the sanitizers).
    canvas.stretch(image, {-3, -3, 8, 8});
    canvas.stretch(image, {3, 3, 3, 3});
}

TEST(Canvas, MaskBlendsByCoverageAndOpacity) {
    const auto bytes = pixels({0x00FFFFFF, 0xFFFFFFFF, 0x80FFFFFF});
    const ImageView glyph{3, 1, bytes.data()};
    std::vector<std::uint32_t> px(4, 0x000000);
    Canvas canvas(px.data(), 4, 1);
    canvas.mask(glyph, 1, 0, 0xFF8000);
    EXPECT_EQ(canvas.at(0, 0), 0x000000u);
    EXPECT_EQ(canvas.at(1, 0), 0x000000u);
    EXPECT_EQ(canvas.at(2, 0), 0xFF8000u);
    EXPECT_EQ(canvas.at(3, 0), 0x804000u);
    canvas.fill({0, 0, 4, 1}, 0x000000);
    canvas.mask(glyph, 0, 0, 0xFFFFFF, 51);
    EXPECT_EQ(canvas.at(1, 0), 0x333333u);
    canvas.mask(glyph, 2, -1, 0xFFFFFF); // off the canvas
    // Opacities outside 0..255 are taken as the nearest end.
    canvas.mask(glyph, 0, 0, 0x102030, INT_MAX);
    EXPECT_EQ(canvas.at(1, 0), 0x102030u);
    canvas.mask(glyph, 0, 0, 0xFFFFFF, INT_MIN);
    EXPECT_EQ(canvas.at(1, 0), 0x102030u);
}

// A canvas in the middle of a larger block whose other pixels must stay as they were.
struct GuardedCanvas {
    static constexpr std::uint32_t guard = 0xA5A5A5;
    static constexpr int margin = 64;

    GuardedCanvas(int width, int height)
        : block(static_cast<std::size_t>(width * height + 2 * margin), guard),
          canvas(block.data() + margin, width, height) {
        std::fill(block.begin() + margin, block.end() - margin, 0x000000);
    }

    [[nodiscard]] int touched() const {
        int count = 0;
        for (std::size_t i = 0; i < block.size(); ++i) {
            const bool inside = i >= margin && i < block.size() - margin;
            count += block[i] != (inside ? 0x000000 : guard) ? 1 : 0;
        }
        return count;
    }

    std::vector<std::uint32_t> block;
    Canvas canvas;
};

// A box that is empty, inverted, or turns inverted when clipped draws nothing: a dressed push
// button 1 pixel wide asks for its face at {1, 1, 0, h - 1}, one 3 pixels wide with a 2-pixel
// focus border at {2, 2, 1, h - 2}.
TEST(Canvas, EmptyOrInvertedBoxesDrawNothing) {
    const Box boxes[] = {
        {1, 1, 0, 9},
        {2, 2, 1, 8},
        {3, 0, 1, 1},
        {0, 5, 4, 2},
        {2, 2, 2, 2},
        {6, 0, 9, 4},
        {-9, 0, -5, 4},
        {0, 12, 4, 15},
        {9, -3, 7, 20},
        {0, 0, -1, 4},
        {INT_MIN, 0, INT_MIN, INT_MAX},
        {INT_MAX, 0, INT_MIN, 4},
    };
    const auto bytes = pixels({0xFFFFFFFF, 0xFF808080});
    const ImageView image{2, 1, bytes.data()};
    for (const Box& box : boxes) {
        SCOPED_TRACE(testing::Message()
                     << box.left << "," << box.top << "," << box.right << "," << box.bottom);
        GuardedCanvas g(4, 10);
        g.canvas.fill(box, 0xFFFFFF);
        g.canvas.blend(box, 0xFFFFFF, 255);
        g.canvas.stretch(image, box);
        EXPECT_EQ(g.touched(), 0);
    }
    GuardedCanvas g(4, 10);
    g.canvas.mask(image, INT_MAX - 1, 0, 0xFFFFFF);
    g.canvas.mask(image, 0, INT_MAX, 0xFFFFFF);
    EXPECT_EQ(g.touched(), 0);
    g.canvas.fill({-5, 9, 99, 99}, 0xFFFFFF); // the last row only
    EXPECT_EQ(g.touched(), 4);
}

// A title image as wide as the skin reader allows, stretched over windows up to the widest the
// system makes: every column lands where it belongs, up to the last one.
TEST(Canvas, StretchAcrossTheWidestWindows) {
    constexpr int columns = 1024;
    std::vector<std::uint8_t> bytes;
    const auto column = [](int i) {
        return static_cast<std::uint32_t>((i >> 8) << 16 | (i & 0xFF) << 8);
    };
    for (int i = 0; i < columns; ++i) {
        const std::uint32_t p = column(i) | 0xFF000000;
        for (int b = 0; b < 4; ++b) {
            bytes.push_back(static_cast<std::uint8_t>(p >> (8 * b)));
        }
    }
    const ImageView image{columns, 1, bytes.data()};
    for (const int width : {8300, 9208, 32767}) {
        SCOPED_TRACE(width);
        std::vector<std::uint32_t> px(static_cast<std::size_t>(width), 0x123456);
        Canvas canvas(px.data(), width, 1);
        canvas.stretch(image, {0, 0, width, 1});
        EXPECT_EQ(canvas.at(0, 0), column(0));
        EXPECT_EQ(canvas.at(width - 1, 0), column(columns - 1));
        // 9208 = 9 * 1023 + 1: every ninth pixel is a column exactly.
        if (width == 9208) {
            for (int i = 0; i < columns; ++i) {
                ASSERT_EQ(canvas.at(9 * i, 0), column(i)) << i;
            }
        }
        // The positions only grow, so the red ramp never steps back.
        for (int x = 1; x < width; ++x) {
            ASSERT_GE(canvas.at(x, 0) >> 16, canvas.at(x - 1, 0) >> 16) << x;
        }
    }
    // Placed far off to the left, only the box's tail is on the canvas: its last column.
    std::vector<std::uint32_t> px(4, 0);
    Canvas canvas(px.data(), 4, 1);
    canvas.stretch(image, {INT_MIN + 1, 0, 4, 1});
    EXPECT_EQ(canvas.at(3, 0), column(columns - 1));
}

// Each pixel of a stretched row takes the columns at i * lastColumn * 256 / (w - 1), in 1/256ths,
// however wide the box and wherever it starts, also left of the canvas.
TEST(Canvas, StretchedColumnsAreWhereTheirPositionsSay) {
    constexpr int columns = 150;
    std::vector<std::uint8_t> bytes;
    const auto column = [](int i) { return static_cast<std::uint32_t>(i * 0x010305 % 0xFFFFFF); };
    for (int i = 0; i < columns; ++i) {
        const std::uint32_t p = column(i) | 0xFF000000;
        for (int b = 0; b < 4; ++b) {
            bytes.push_back(static_cast<std::uint8_t>(p >> (8 * b)));
        }
    }
    const ImageView image{columns, 1, bytes.data()};
    constexpr int canvasWidth = 1200;
    for (const int width : {1, 2, 3, 149, 150, 151, 456, 1023, 5000}) {
        for (const int left : {0, 7, -1, -4321}) {
            SCOPED_TRACE(testing::Message() << width << " from " << left);
            std::vector<std::uint32_t> px(canvasWidth, 0x123456);
            Canvas canvas(px.data(), canvasWidth, 1);
            canvas.stretch(image, {left, 0, left + width, 1});
            for (int x = std::max(left, 0); x < std::min(left + width, canvasWidth); ++x) {
                const std::int64_t pos =
                    width > 1 ? std::int64_t{x - left} * (columns - 1) * 256 / (width - 1) : 0;
                const auto sx = static_cast<int>(pos >> 8);
                const std::uint32_t right = column(std::min(sx + 1, columns - 1));
                ASSERT_EQ(canvas.at(x, 0), mix(column(sx), right, static_cast<int>(pos & 0xFF)))
                    << x;
            }
        }
    }
}

TEST(Canvas, ColoursAndPixelsSwapRedAndBlue) {
    EXPECT_EQ(pixelOf(0x00A61F5A), 0x5A1FA6u);
    EXPECT_EQ(mix(0x000000, 0xFFFFFF, 128), 0x808080u);
    EXPECT_EQ(mix(0x102030, 0xFFFFFF, 0), 0x102030u);
    EXPECT_EQ(mix(0x102030, 0xFFFFFF, 300), 0xFFFFFFu);
}

} // namespace
} // namespace wavoro::skin
