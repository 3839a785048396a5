#pragma once
// Conversions between level records and level models.
#include <memory>
#include <optional>
#include <vector>

#include "puzzle/level_model.hpp"
#include "puzzle/level_record.hpp"

namespace vora {

/// Creates tiles by kind and writes them back to records.
struct TileFactory {
    /// A tile of the kind (copying the layers), or none for Empty and unknown kinds.
    static std::unique_ptr<TileModel> CreateTileModel(TileType tileType, int32_t id, Point2D position,
                                                      int32_t rotation,
                                                      const std::vector<ConnectionLayer>* connectionLayers,
                                                      LevelModel* levelModel);
    static std::unique_ptr<TileModel> CreateTileModel(const SerializedTileModel& record,
                                                      LevelModel* levelModel);
    /// The tile's kind, position, id, rotation and a copy of its stored layers.
    static SerializedTileModel SerializeTileModel(const TileModel& tile);
};

/// Builds levels from records and records from levels.
struct LevelFactory {
    static std::unique_ptr<LevelModel> CreateLevelModel(Point2D size);
    /// A level of the record's size with its tiles added and initialised in list order.
    static std::unique_ptr<LevelModel> CreateLevelModel(const SerializedLevelModel& record);
    /// A record of the level, tiles in column order; id, stars and isTutorial stay default.
    static SerializedLevelModel SerializeLevelModel(const LevelModel& level);
};

}  // namespace vora
