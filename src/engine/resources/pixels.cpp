/*
 * Turns float colours into bytes and keeps a picture row by row in one array, refusing negative
 * sizes and outside places.
 */
#include "engine/resources/pixels.h"

#include <algorithm>

#include "engine/base/error.h"

namespace sb {

Rgba Rgba::of(Color color) {
    const auto byte = [](float value) {
        // Clamped before the cast: 0.5 gives 127.5 + 0.5 = 128, and NaN fails the comparison and
        // becomes 0.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Pixels::Pixels(int width, int height, Rgba fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) fail("a picture cannot be {} x {} pixels", width, height);
    values_.assign(static_cast<std::size_t>(width) * height, fill);
}

std::size_t Pixels::indexOf(int x, int y) const {
    if (!contains(x, y)) fail("pixel {}, {} is outside a picture of {} x {}", x, y, width_, height_);
    return static_cast<std::size_t>(y) * width_ + x;
}

}  // namespace sb
