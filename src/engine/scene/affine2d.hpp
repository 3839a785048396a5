#pragma once
// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
#include "engine/scene/vec2.hpp"

namespace vora {

/// Position, rotation, scale and axis flips of a 2D space relative to another.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    friend constexpr bool operator==(const Affine2D&, const Affine2D&) = default;
    /// Scale, then rotate counter-clockwise by `degrees`, then move to `position`.
    static Affine2D Trs(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Applies the linear part only (directions, sizes).
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The inverse map; the identity for a degenerate (zero-scale) map.
    Affine2D Inverse() const;
    /// The counter-clockwise angle of the x axis, in degrees.
    float RotationDegrees() const;

    /// `this` after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr Affine2D operator*(const Affine2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
};

}  // namespace vora
