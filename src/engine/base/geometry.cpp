/*
 * Does the trigonometry and box arithmetic behind the vector, rectangle and transform types,
 * taking and giving degrees and using radians only inside.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sb {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

float distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

Vec2 normalized(Vec2 v) {
    const float size = length(v);
    return size > 0 ? v / size : Vec2{};
}

Vec2 rotated(Vec2 v, float degrees) {
    return Affine::of({}, degrees, {1, 1})(v);
}

float angleOf(Vec2 v) {
    return std::atan2(v.y, v.x) / radiansPerDegree;
}

// For -90 the floor is -1, which gives 270. A tiny negative angle can round up to exactly 360,
// hence the last test.
float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

// From 10 to 350 the wrapped turn is 340, so the result is -20.
float angleBetween(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

// Rectangles that lie apart give a min beyond the max, which `empty()` reports.
Rect Rect::intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * radiansPerDegree);
    const float sin = std::sin(degrees * radiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

std::optional<Affine> Affine::inverse() const {
    const float det = determinant();
    // The negated test refuses a NaN determinant too.
    if (!(std::abs(det) > 1e-12f)) return std::nullopt;
    Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    result.origin = -result.direction(origin);
    return result;
}

// A 4 by 2 box turned by 90 degrees becomes 2 by 4. The absolute values keep mirrored axes from
// shrinking it.
Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::around((*this)(rect.centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                 std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace sb
