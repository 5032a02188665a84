#pragma once

#include <optional>

namespace sb {

/// A point or an extent in canvas units: origin at the centre of the canvas, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline constexpr Vec2 canvasSize{1136, 640};

/// Speeds and distances of bodies are given in world units.
inline constexpr float canvasUnitsPerWorldUnit = 100;

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float length(Vec2 v);
float distance(Vec2 a, Vec2 b);
/// Of length 1, or zero for zero.
Vec2 normalized(Vec2 v);

/// Angles are in degrees, counter-clockwise.
Vec2 rotated(Vec2 v, float degrees);
float angleOf(Vec2 v);
/// The same direction in [0, 360).
float wrapAngle(float degrees);
/// The short way round, in (-180, 180].
float angleBetween(float from, float to);

template <class T>
constexpr T mix(T from, T to, float amount) {
    return from + (to - from) * amount;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect intersection(const Rect& other) const;
};

/// Scale, then rotation, then translation, and any product of those.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Nothing when a scale of 0 has flattened the plane.
    std::optional<Affine> inverse() const;
    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;
};

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color white, black, clear;

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color p, Color q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Color operator-(Color p, Color q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr Color operator*(Color p, float f) { return {p.r * f, p.g * f, p.b * f, p.a * f}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace sb
