/*
 * Defines the named grid vectors and the Point2D operations for text, hashing, clamping, angles
 * and side directions. FromDirection and ToDirection undo each other for the four sides but differ
 * on other input: the first gives zero, the second throws.
 */
#include "puzzle/point2d.hpp"

#include <algorithm>
#include <cmath>

#include "puzzle/deg_angle.hpp"

namespace vora {

const Point2D Point2D::one{1, 1};
const Point2D Point2D::zero{0, 0};
const Point2D Point2D::minusOne{-1, -1};
const Point2D Point2D::N{0, 1};
const Point2D Point2D::NNE{1, 2};
const Point2D Point2D::NE{1, 1};
const Point2D Point2D::E{1, 0};
const Point2D Point2D::SE{1, -1};
const Point2D Point2D::SSE{1, -2};
const Point2D Point2D::S{0, -1};
const Point2D Point2D::SSW{-1, -2};
const Point2D Point2D::SW{-1, -1};
const Point2D Point2D::W{-1, 0};
const Point2D Point2D::NW{-1, 1};
const Point2D Point2D::NNW{-1, 2};

std::string Point2D::ToString() const {
    std::string out;
    // The longest result fits: two numbers of up to 11 characters, such as -2147483648, plus 4 for
    // brackets, comma and space make 26.
    out.reserve(26);
    out += '(';
    out += std::to_string(x);
    out += ", ";
    out += std::to_string(y);
    out += ')';
    return out;
}

size_t Point2D::GetHashCode() const {
    // Going through uint32_t makes a negative component wrap without sign extension, so (0, -1)
    // hashes to 4294967295.
    return (static_cast<size_t>(static_cast<uint32_t>(x)) * 0x9E3779B1u) ^ static_cast<uint32_t>(y);
}

Point2D Point2D::Normalize() const {
    // Clamps each axis separately and does not scale to unit length: (3, -5) gives (1, -1).
    return {std::clamp(x, -1, 1), std::clamp(y, -1, 1)};
}

float Point2D::ToDegrees() const {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / 3.1415927);
}

Point2D Point2D::FromDirection(DirectionTetra direction) {
    switch (direction) {
        case DirectionTetra::N:
            return N;
        case DirectionTetra::E:
            return E;
        case DirectionTetra::S:
            return S;
        case DirectionTetra::W:
            return W;
    }
    return zero;
}

DirectionTetra Point2D::ToDirection() const {
    if (*this == N) return DirectionTetra::N;
    if (*this == E) return DirectionTetra::E;
    if (*this == S) return DirectionTetra::S;
    if (*this == W) return DirectionTetra::W;
    throw GeneralError("Cannot convert this vector to direction!");
}

namespace detail {
float VectorAngle(Vector2 v) {
    return DegAngle::GetVectorAngle(v);
}
}  // namespace detail

}  // namespace vora
