#pragma once
// The stored form of a hand-made or saved level.
#include <cstdint>
#include <vector>

#include "puzzle/connection_layer.hpp"
#include "puzzle/level_config.hpp"
#include "puzzle/tile_type.hpp"

namespace vora {

/// One tile of a level record.
struct SerializedTileModel {
    Point2D position;
    int32_t id = 0;
    TileType tileType = TileType::Empty;
    int32_t rotation = 0;
    std::vector<ConnectionLayer> connectionLayers;

    VORA_JSON(SerializedTileModel, position, id, tileType, rotation, connectionLayers)
};

/// A level record: size and tiles, in column order when written by the factory.
struct SerializedLevelModel : LevelConfig {
    int32_t id = 0;
    Point2D size;
    std::vector<SerializedTileModel> serializedTiles;

    VORA_JSON_DERIVED(SerializedLevelModel, LevelConfig, id, size, serializedTiles)
};

}  // namespace vora
