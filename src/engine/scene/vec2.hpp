#pragma once
// 2D vectors and axis-aligned rectangles of scene space (x right, y up).
#include <cmath>

#include "engine/render/color.hpp"
#include "engine/tween/tween_value.hpp"

namespace vora {

/// A point or direction in scene units.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    /// Component-wise product.
    constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    float Length() const { return std::sqrt(x * x + y * y); }
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

/// An axis-aligned rectangle: its lower-left corner and size.
struct Rect2D {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    /// True for points inside or on the border.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    friend constexpr bool operator==(const Rect2D&, const Rect2D&) = default;
};

}  // namespace vora

template <>
struct vora::TweenValueTraits<vora::Vec2> {
    static constexpr int kComponents = 2;
    static void Store(const Vec2& v, double* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static Vec2 Load(const double* in) { return {static_cast<float>(in[0]), static_cast<float>(in[1])}; }
};

/// Colours tween per channel in 0..255 and round to the nearest step.
template <>
struct vora::TweenValueTraits<vora::Color> {
    static constexpr int kComponents = 4;
    static void Store(const Color& c, double* out) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
    static Color Load(const double* in) {
        auto channel = [](double v) {
            if (!(v > 0.0)) return std::uint8_t{0};  // NaN lands here too
            return v >= 255.0 ? std::uint8_t{255} : static_cast<std::uint8_t>(std::lround(v));
        };
        return {channel(in[0]), channel(in[1]), channel(in[2]), channel(in[3])};
    }
};
