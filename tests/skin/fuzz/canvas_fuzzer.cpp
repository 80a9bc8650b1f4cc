// libFuzzer target for the pixel operations of the skin engine: a canvas of any small size in a
// block of its own, an image of any small size, and a run of fills, blends, stretches and masks
// with boxes and places anywhere in the int range. Nothing may be written or read outside the
// canvas and the image, no arithmetic may overflow, and no pixel outside the part of the box
// that lies on the canvas may change.
#include "skin/engine/canvas.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace wavoro::skin;

// Mostly places near the canvas, where the edges are; now and then anything at all.
int coordinate(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return data.ConsumeIntegral<int>();
    case 1:
        return data.PickValueInArray({INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, -32768, 32767});
    default:
        return data.ConsumeIntegralInRange(-80, 80);
    }
}

Box box(FuzzedDataProvider& data) {
    Box b;
    b.left = coordinate(data);
    b.top = coordinate(data);
    b.right = coordinate(data);
    b.bottom = coordinate(data);
    return b;
}

bool within(const Box& b, int x, int y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// Every pixel outside `b` is as it was.
void expectOnlyInside(const Canvas& canvas, const std::vector<std::uint32_t>& before,
                      const Box& b) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (!within(b, x, y) &&
                canvas.at(x, y) != before[static_cast<std::size_t>(y * canvas.width() + x)]) {
                __builtin_trap();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int width = data.ConsumeIntegralInRange(1, 48);
    const int height = data.ConsumeIntegralInRange(1, 48);
    const auto imageWidth = data.ConsumeIntegralInRange<std::uint16_t>(0, 40);
    const auto imageHeight = data.ConsumeIntegralInRange<std::uint16_t>(0, 40);

    // Blocks of their exact sizes, so that the sanitizer sees any step outside them.
    const std::size_t imageBytes = std::size_t{imageWidth} * imageHeight * 4;
    const auto image = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(imageBytes, 1));
    for (std::size_t i = 0; i < imageBytes; ++i) {
        image[i] = data.ConsumeIntegral<std::uint8_t>();
    }
    const ImageView view{imageWidth, imageHeight, image.get()};
    const auto pixelCount = static_cast<std::size_t>(width * height);
    const auto pixels = std::make_unique<std::uint32_t[]>(pixelCount);
    for (std::size_t i = 0; i < pixelCount; ++i) {
        pixels[i] = static_cast<std::uint32_t>(i * 0x9E3779B9u) & 0xFFFFFF;
    }
    Canvas canvas(pixels.get(), width, height);

    std::vector<std::uint32_t> before;
    for (int step = 0; step < 8 && data.remaining_bytes() > 0; ++step) {
        before.assign(pixels.get(), pixels.get() + pixelCount);
        const std::uint32_t pixel = data.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
        switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const Box b = box(data);
            canvas.fill(b, pixel);
            expectOnlyInside(canvas, before, b);
            for (int y = std::max(b.top, 0); y < std::min(b.bottom, height); ++y) {
                for (int x = std::max(b.left, 0); x < std::min(b.right, width); ++x) {
                    if (canvas.at(x, y) != pixel) {
                        __builtin_trap();
                    }
                }
            }
            break;
        }
        case 1: {
            const Box b = box(data);
            canvas.blend(b, pixel, data.ConsumeIntegral<int>());
            expectOnlyInside(canvas, before, b);
            break;
        }
        case 2: {
            const Box b = box(data);
            canvas.stretch(view, b);
            expectOnlyInside(canvas, before, b);
            break;
        }
        default: {
            const int x = coordinate(data);
            const int y = coordinate(data);
            canvas.mask(view, x, y, pixel, data.ConsumeIntegral<int>());
            // The image's own box, as far as the int range reaches.
            const Box b{
                x, y,
                static_cast<int>(std::min<std::int64_t>(std::int64_t{x} + imageWidth, INT_MAX)),
                static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + imageHeight, INT_MAX))};
            expectOnlyInside(canvas, before, b);
            break;
        }
        }
    }
    return 0;
}
