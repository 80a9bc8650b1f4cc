#include "skin/engine/canvas.h"

#include <algorithm>
#include <climits>

namespace wavoro::skin {

namespace {

std::uint32_t channel(std::uint32_t p, int shift) {
    return p >> shift & 0xFF;
}

} // namespace

std::uint32_t mix(std::uint32_t b, std::uint32_t a, int alpha) {
    const auto t = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t v = (channel(a, shift) * t + channel(b, shift) * (255 - t) + 127) / 255;
        out |= v << shift;
    }
    return out;
}

// The part of the box on the canvas. A box that is empty or inverted, or that lies off the
// canvas, gives an empty box whose right and bottom are never left of its left and top, so
// that every loop over it stops at once.
Box Canvas::clip(Box box) const {
    Box c{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_),
          std::min(box.bottom, height_)};
    c.right = std::max(c.right, c.left);
    c.bottom = std::max(c.bottom, c.top);
    return c;
}

void Canvas::fill(Box box, std::uint32_t pixel) {
    const Box c = clip(box);
    if (c.empty()) {
        return;
    }
    for (int y = c.top; y < c.bottom; ++y) {
        std::fill(pixels_ + y * width_ + c.left, pixels_ + y * width_ + c.right, pixel);
    }
}

void Canvas::blend(Box box, std::uint32_t pixel, int alpha) {
    const Box c = clip(box);
    for (int y = c.top; y < c.bottom; ++y) {
        for (int x = c.left; x < c.right; ++x) {
            std::uint32_t& p = pixels_[y * width_ + x];
            p = mix(p, pixel, alpha);
        }
    }
}

void Canvas::stretch(const ImageView& image, Box box) {
    if (box.empty() || image.width == 0 || image.height == 0) {
        return;
    }
    const Box c = clip(box);
    // In 64 bits: the box may reach far past the canvas on either side, and a column position
    // in 1/256ths across a window 32,767 pixels wide takes more than 31 bits.
    const std::int64_t w = std::int64_t{box.right} - box.left;
    const std::int64_t h = std::int64_t{box.bottom} - box.top;
    // The position of pixel i of the box in source columns, in 1/256ths, is
    // i * lastColumn * 256 / (w - 1): the first and last pixels of the box take the first and
    // last columns exactly. Along a row it is stepped by whole and remainder, without a
    // division per pixel.
    const std::int64_t lastColumn = image.width - 1;
    const std::int64_t divisor = w > 1 ? w - 1 : 1;
    const std::int64_t step = w > 1 ? lastColumn * 256 : 0;
    const std::int64_t first = (std::int64_t{c.left} - box.left) * step;
    const std::int64_t stepWhole = step / divisor;
    const std::int64_t stepRest = step % divisor;
    for (int y = c.top; y < c.bottom; ++y) {
        const auto sy = static_cast<int>((std::int64_t{y} - box.top) * image.height / h);
        std::int64_t pos = first / divisor;
        std::int64_t rest = first % divisor;
        for (int x = c.left; x < c.right; ++x) {
            const auto sx = static_cast<int>(pos >> 8);
            const auto frac = static_cast<int>(pos & 0xFF);
            const std::uint32_t left = image.pixel(sx, sy) & 0xFFFFFF;
            const std::uint32_t right =
                sx + 1 < image.width ? image.pixel(sx + 1, sy) & 0xFFFFFF : left;
            pixels_[y * width_ + x] = mix(left, right, frac);
            pos += stepWhole;
            rest += stepRest;
            if (rest >= divisor) {
                rest -= divisor;
                ++pos;
            }
        }
    }
}

void Canvas::mask(const ImageView& image, int x, int y, std::uint32_t pixel, int opacity) {
    const auto reach = [](int from, int length) {
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{from} + length, INT_MAX));
    };
    const Box c = clip({x, y, reach(x, image.width), reach(y, image.height)});
    const int fade = std::clamp(opacity, 0, 255);
    for (int py = c.top; py < c.bottom; ++py) {
        for (int px = c.left; px < c.right; ++px) {
            const auto coverage = static_cast<int>(image.pixel(px - x, py - y) >> 24);
            std::uint32_t& p = pixels_[py * width_ + px];
            p = mix(p, pixel, coverage * fade / 255);
        }
    }
}

} // namespace wavoro::skin
