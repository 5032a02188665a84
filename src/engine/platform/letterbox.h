#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/geometry.h"

namespace sb {

/// Where the canvas lies in an output: as large as fits, centred, its corner on a whole pixel.
class Letterbox {
public:
    Letterbox(int width, int height) {
        const Vec2 output{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
        scale_ = std::min(output.x / canvasSize.x, output.y / canvasSize.y);
        const Vec2 bars = (output - canvasSize * scale_) / 2;
        corner_ = {std::round(bars.x), std::round(bars.y)};
    }

    float pixelsPerUnit() const { return scale_; }

    /// Pixels count from the top left of the output.
    Vec2 toPixels(Vec2 point) const { return corner_ + (point * flip + canvasSize / 2) * scale_; }
    Vec2 toCanvas(Vec2 pixels) const { return ((pixels - corner_) / scale_ - canvasSize / 2) * flip; }

    friend bool operator==(const Letterbox&, const Letterbox&) = default;

private:
    static constexpr Vec2 flip{1, -1};

    float scale_;
    Vec2 corner_;
};

}  // namespace sb
