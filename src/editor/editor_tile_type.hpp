#pragma once
// The kinds an editor tile can have, and how they map to the tile kinds of level records.
#include <cstdint>

#include "puzzle/tile_type.hpp"

namespace vora {

/// Kind of an editor tile; Bridge and Crossroads are the two multicolour shapes.
enum class EditorTileType : int32_t {
    Standard = 0,
    Source = 1,
    Destination = 2,
    Wifi = 3,
    Bridge = 4,      ///< two crossing straights
    Crossroads = 5,  ///< two opposite corners
    ForcedColor = 6,
    Star = 7,
};

/// Number of editor kinds (right clicks cycle through them).
inline constexpr int32_t kEditorTileTypeCount = 8;

/// The record kind of an editor kind; Empty for values outside the enumeration.
TileType GetTileType(EditorTileType type);
/// The editor kind of a record kind; Multicolor and unknown values give Standard.
EditorTileType GetEditorTileType(TileType type);
/// True for Source, Destination and ForcedColor, the kinds that carry a colour number.
bool CarriesColour(EditorTileType type);
/// "Standard", "Bridge", ...; "Unknown" outside the enumeration.
const char* EditorTileTypeName(EditorTileType type);
/// The name scripts choose the kind by: "standard", "source", "destination", "wifi", "bridge",
/// "crossroads", "forced-colour", "star"; "unknown" outside the enumeration.
const char* EditorToolName(EditorTileType type);

}  // namespace vora
