#pragma once
// Generic direction conversions over the four direction enumerations.
#include <type_traits>

#include "engine/core/error.hpp"

namespace vora {

namespace detail {

template <typename T>
inline constexpr bool kIsDirectionEnum =
    std::is_same_v<T, DirectionTetra> || std::is_same_v<T, DirectionCornerTetra> ||
    std::is_same_v<T, DirectionHex> || std::is_same_v<T, DirectionCornerHex>;

/// The vectors of the members of T, in value order.
template <typename T>
const Point2D* DirectionVectors(int& count) {
    static const Point2D tetra[] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
    static const Point2D cornerTetra[] = {Point2D::NE, Point2D::SE, Point2D::SW, Point2D::NW};
    static const Point2D hex[] = {Point2D::N, Point2D::NE, Point2D::SE, Point2D::S, Point2D::SW, Point2D::NW};
    static const Point2D cornerHex[] = {Point2D::NNE, Point2D::E, Point2D::SSE,
                                        Point2D::SSW, Point2D::W, Point2D::NNW};
    if constexpr (std::is_same_v<T, DirectionTetra>) {
        count = 4;
        return tetra;
    } else if constexpr (std::is_same_v<T, DirectionCornerTetra>) {
        count = 4;
        return cornerTetra;
    } else if constexpr (std::is_same_v<T, DirectionHex>) {
        count = 6;
        return hex;
    } else if constexpr (std::is_same_v<T, DirectionCornerHex>) {
        count = 6;
        return cornerHex;
    } else {
        count = 0;
        return nullptr;
    }
}

/// Clockwise angle from north, trimmed into 0..360 (see DegAngle).
float VectorAngle(Vector2 v);

}  // namespace detail

template <typename T>
Point2D Point2D::FromDirection(T direction) {
    if constexpr (std::is_same_v<T, DirectionTetra>) {
        return FromDirection(static_cast<DirectionTetra>(direction));
    } else if constexpr (detail::kIsDirectionEnum<T>) {
        int count = 0;
        const Point2D* vectors = detail::DirectionVectors<T>(count);
        const int value = static_cast<int>(direction);
        if (value < 0 || value >= count) throw ArgumentError("type must be direction enum type!");
        return vectors[value];
    } else {
        throw ArgumentError("type must be direction enum type!");
    }
}

template <typename T>
T Point2D::ToDirection() const {
    if constexpr (std::is_same_v<T, DirectionTetra>) {
        return ToDirection();
    } else if constexpr (detail::kIsDirectionEnum<T>) {
        int count = 0;
        const Point2D* vectors = detail::DirectionVectors<T>(count);
        for (int i = 0; i < count; ++i)
            if (vectors[i] == *this) return static_cast<T>(i);
        throw GeneralError("Cannot convert this vector " + ToString() + " to direction!");
    } else {
        throw ArgumentError("type must be direction enum type!");
    }
}

template <typename T>
Point2D Point2D::QuantifyVector(Vector2 source, Vector2 direction) {
    const float a = detail::VectorAngle({direction.x - source.x, direction.y - source.y});
    if constexpr (std::is_same_v<T, DirectionTetra>) {
        if ((a >= 315.0f && a <= 360.0f) || (a >= 0.0f && a < 45.0f)) return N;
        if (a >= 45.0f && a < 135.0f) return E;
        if (a >= 135.0f && a < 225.0f) return S;
        if (a >= 225.0f && a < 315.0f) return W;
        return zero;
    } else if constexpr (std::is_same_v<T, DirectionHex>) {
        if ((a >= 330.0f && a <= 360.0f) || (a >= 0.0f && a < 30.0f)) return N;
        if (a >= 30.0f && a < 90.0f) return NE;
        if (a >= 90.0f && a < 150.0f) return SE;
        if (a >= 150.0f && a < 210.0f) return S;
        if (a >= 210.0f && a < 270.0f) return SW;
        if (a >= 270.0f && a < 330.0f) return NW;
        return zero;
    } else {
        throw GeneralError("Wrong type specified!");
    }
}

}  // namespace vora
