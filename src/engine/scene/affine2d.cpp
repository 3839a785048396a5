/*
 * Builds, inverts and measures 2D affine maps, with the trigonometry done in double.
 */
#include "engine/scene/affine2d.hpp"

#include <cmath>
#include <numbers>

namespace vora {

Affine2D Affine2D::Trs(Vec2 position, float degrees, Vec2 scale) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(radians));
    const auto sn = static_cast<float>(std::sin(radians));
    // Rotating 90 degrees with scale (2, 3) sends (1, 0) to about (0, 2) and (0, 1) to about (-3,
    // 0), before the move.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f || !std::isfinite(det)) return Identity();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is the old one, negated and run through the inverted linear part.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2D::RotationDegrees() const {
    return static_cast<float>(std::atan2(b, a) * 180.0 / std::numbers::pi);
}

}  // namespace vora
