#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace sb {

/// One pixel in straight (not premultiplied) sRGB.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Rgba of(Color color);
    Color color() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

/// A picture in memory, its top row first.
class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return values_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    /// A place outside the picture is an `Error`.
    Rgba& at(int x, int y) { return values_[indexOf(x, y)]; }
    Rgba at(int x, int y) const { return values_[indexOf(x, y)]; }

    Rgba* data() { return values_.data(); }
    const Rgba* data() const { return values_.data(); }
    std::size_t count() const { return values_.size(); }

    friend bool operator==(const Pixels&, const Pixels&) = default;

private:
    std::size_t indexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> values_;
};

}  // namespace sb
