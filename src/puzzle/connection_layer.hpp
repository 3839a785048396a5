#pragma once
// One conduit of a tile: its open sides, the colour flowing and the colour accepted.
#include <cstdint>
#include <vector>

#include "puzzle/side_list.hpp"

namespace vora {

/// Colour values: 0 no energy, k >= 1 colour k, -1 conflicted.
inline constexpr int32_t kConflicted = -1;

/// A set of open sides with its colour state.
struct ConnectionLayer {
    int32_t value = 0;
    std::vector<int32_t> conflictedValues;
    int32_t targetValue = 0;
    SideList connections;
    bool recursivelyChecked = false;
    int32_t distance = 0;

    ConnectionLayer() = default;
    ConnectionLayer(int32_t v, int32_t target, SideList sides = {})
        : value(v), targetValue(target), connections(sides) {}

    /// A new layer with the same values and copies of both lists.
    ConnectionLayer DeepClone() const { return *this; }
    /// True when `side` is one of the open sides.
    bool HasSide(const Point2D& side) const { return connections.contains(side); }

    VORA_JSON(ConnectionLayer, value, conflictedValues, targetValue, connections, recursivelyChecked,
              distance)
};

}  // namespace vora
