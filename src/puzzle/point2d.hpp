#pragma once
// Integer grid point and side direction: x grows east, y grows north.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/json.hpp"

namespace vora {

/// The four sides, clockwise; adding 1 (mod 4) turns a quarter turn clockwise.
enum class DirectionTetra : int32_t { N = 0, E = 1, S = 2, W = 3 };
/// The four corners, clockwise from north-east.
enum class DirectionCornerTetra : int32_t { NE = 0, SE = 1, SW = 2, NW = 3 };
/// Hexagonal sides.
enum class DirectionHex : int32_t { N = 0, NE = 1, SE = 2, S = 3, SW = 4, NW = 5 };
/// Hexagonal corners.
enum class DirectionCornerHex : int32_t { NNE = 0, E = 1, SSE = 2, SSW = 3, W = 4, NNW = 5 };

/// A float 2-vector, as the engine's vectors.
struct Vector2 {
    float x = 0;
    float y = 0;
};
/// A float 3-vector, as the engine's vectors.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Grid position or side direction.
struct Point2D {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Point2D() = default;
    constexpr Point2D(int32_t px, int32_t py) : x(px), y(py) {}

    static const Point2D one, zero, minusOne;
    static const Point2D N, NNE, NE, E, SE, SSE, S, SSW, SW, W, NW, NNW;

    constexpr bool operator==(const Point2D& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point2D& o) const { return !(*this == o); }
    constexpr Point2D operator+(const Point2D& o) const { return {x + o.x, y + o.y}; }
    constexpr Point2D operator-(const Point2D& o) const { return {x - o.x, y - o.y}; }
    constexpr Point2D operator*(int32_t k) const { return {x * k, y * k}; }
    friend constexpr Point2D operator*(int32_t k, const Point2D& p) { return {p.x * k, p.y * k}; }

    /// "(x, y)" in plain decimal.
    std::string ToString() const;
    /// A hash consistent with equality.
    size_t GetHashCode() const;
    /// (-x, -y).
    constexpr Point2D Opposite() const { return {-x, -y}; }
    /// vertical: (x, -y); otherwise (-x, y).
    constexpr Point2D Symmetrical(bool vertical) const { return vertical ? Point2D{x, -y} : Point2D{-x, y}; }
    /// Each component clamped to -1..1.
    Point2D Normalize() const;
    /// atan2(y, x) in degrees, counter-clockwise from east.
    float ToDegrees() const;
    Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

    /// N, E, S or W; any other value gives zero.
    static Point2D FromDirection(DirectionTetra direction);
    /// The side this vector stands for; throws for any other vector.
    DirectionTetra ToDirection() const;

    template <typename T>
    static Point2D FromDirection(T direction);
    template <typename T>
    T ToDirection() const;

    /// The direction of `type` nearest to the vector from source to direction.
    template <typename T>
    static Point2D QuantifyVector(Vector2 source, Vector2 direction);

    VORA_JSON(Point2D, x, y)
};

}  // namespace vora

template <>
struct std::hash<vora::Point2D> {
    size_t operator()(const vora::Point2D& p) const noexcept { return p.GetHashCode(); }
};

#include "puzzle/point2d_directions.inl"
