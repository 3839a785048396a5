/*
 * Converts the editor's tile kinds to and from the puzzle's tile types, tells which kinds have a
 * colour and names them in two spellings. The conversion loses detail: Bridge and Crossroads share
 * one puzzle type, so going there and back does not restore them.
 */
#include "editor/editor_tile_type.hpp"

namespace vora {

// The switch has no default; Empty is returned only for a value that matches none of its cases.
TileType GetTileType(EditorTileType type) {
    switch (type) {
        case EditorTileType::Standard:
            return TileType::Standard;
        case EditorTileType::Source:
            return TileType::Source;
        case EditorTileType::Destination:
            return TileType::Destination;
        case EditorTileType::Wifi:
            return TileType::Wifi;
        case EditorTileType::Bridge:
        case EditorTileType::Crossroads:
            return TileType::Multicolor;
        case EditorTileType::ForcedColor:
            return TileType::ForcedColor;
        case EditorTileType::Star:
            return TileType::Star;
    }
    return TileType::Empty;
}

// Multicolor falls to the default and comes back as Standard, as does Empty. A caller that needs
// Bridge or Crossroads has to tell them apart from other data.
EditorTileType GetEditorTileType(TileType type) {
    switch (type) {
        case TileType::Source:
            return EditorTileType::Source;
        case TileType::Destination:
            return EditorTileType::Destination;
        case TileType::Wifi:
            return EditorTileType::Wifi;
        case TileType::ForcedColor:
            return EditorTileType::ForcedColor;
        case TileType::Star:
            return EditorTileType::Star;
        default:
            return EditorTileType::Standard;
    }
}

// EditorTile::ApplyColourNumber stores 0 for kinds refused here, and the tile view draws their
// lines in the plain colour, so a new coloured kind must be added to this test.
bool CarriesColour(EditorTileType type) {
    return type == EditorTileType::Source || type == EditorTileType::Destination ||
           type == EditorTileType::ForcedColor;
}

// Returns string literals, so the caller frees nothing and the result is not null even for an
// unmatched value.
const char* EditorTileTypeName(EditorTileType type) {
    switch (type) {
        case EditorTileType::Standard:
            return "Standard";
        case EditorTileType::Source:
            return "Source";
        case EditorTileType::Destination:
            return "Destination";
        case EditorTileType::Wifi:
            return "Wifi";
        case EditorTileType::Bridge:
            return "Bridge";
        case EditorTileType::Crossroads:
            return "Crossroads";
        case EditorTileType::ForcedColor:
            return "ForcedColor";
        case EditorTileType::Star:
            return "Star";
    }
    return "Unknown";
}

// The lower-case spelling, with a hyphen in forced-colour; it differs from EditorTileTypeName in
// more than case, so one cannot be derived by lowering the other.
const char* EditorToolName(EditorTileType type) {
    switch (type) {
        case EditorTileType::Standard:
            return "standard";
        case EditorTileType::Source:
            return "source";
        case EditorTileType::Destination:
            return "destination";
        case EditorTileType::Wifi:
            return "wifi";
        case EditorTileType::Bridge:
            return "bridge";
        case EditorTileType::Crossroads:
            return "crossroads";
        case EditorTileType::ForcedColor:
            return "forced-colour";
        case EditorTileType::Star:
            return "star";
    }
    return "unknown";
}

}  // namespace vora
