#pragma once
// Tile kinds; the numeric values appear in level records.
#include <cstdint>

namespace vora {

/// Kind of a tile.
enum class TileType : int32_t {
    Empty = 0,
    Standard = 1,
    Source = 2,
    Destination = 3,
    Wifi = 4,
    Multicolor = 5,
    ForcedColor = 6,
    Star = 7,
};

/// Printable name of a tile kind ("Standard", ...), "Unknown" outside the range.
const char* TileTypeName(TileType type);

}  // namespace vora
