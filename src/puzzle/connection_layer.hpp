#pragma once
// One conduit of a tile: its open sides, the colour flowing and the colour accepted.
#include <cstdint>
#include <vector>

#include "puzzle/point2d.hpp"

namespace vora {

/// Colour values: 0 no energy, k >= 1 colour k, -1 conflicted.
inline constexpr int32_t kConflicted = -1;

/// A set of open sides with its colour state.
struct ConnectionLayer {
    int32_t value = 0;
    std::vector<int32_t> conflictedValues;
    int32_t targetValue = 0;
    std::vector<Point2D> connections;
    bool recursivelyChecked = false;
    int32_t distance = 0;

    ConnectionLayer() = default;
    ConnectionLayer(int32_t v, int32_t target, std::vector<Point2D> sides = {})
        : value(v), targetValue(target), connections(std::move(sides)) {}

    /// A new layer with the same values and copies of both lists.
    ConnectionLayer DeepClone() const { return *this; }
    /// True when `side` is one of the open sides.
    bool HasSide(const Point2D& side) const {
        for (const auto& c : connections)
            if (c == side) return true;
        return false;
    }

    VORA_JSON(ConnectionLayer, value, conflictedValues, targetValue, connections, recursivelyChecked, distance)
};

}  // namespace vora
