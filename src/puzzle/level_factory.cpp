/*
 * Turns level records into live grids of tiles and back again. Loading creates each tile by its
 * kind, hands it to the level, which takes ownership, and initialises it there; saving walks the
 * grid and copies each tile's stored fields. The hint order is not part of a record, so a rebuilt
 * level starts with an empty one.
 */
#include "puzzle/level_factory.hpp"

namespace vora {

std::unique_ptr<TileModel> TileFactory::CreateTileModel(TileType tileType, int32_t id, Point2D position,
                                                        int32_t rotation,
                                                        const std::vector<ConnectionLayer>* connectionLayers,
                                                        LevelModel* levelModel) {
    std::vector<ConnectionLayer> layers;
    // A null list means a tile without layers. Otherwise the caller's list is copied, so the
    // record stays unchanged when the copy is moved into the tile.
    if (connectionLayers) layers = *connectionLayers;
    switch (tileType) {
        case TileType::Standard:
        case TileType::Destination:
        case TileType::Multicolor:
        case TileType::ForcedColor:
        case TileType::Star:
            return std::make_unique<TileModel>(id, position, rotation, std::move(layers), tileType,
                                               levelModel);
        // Sources and wifi tiles need their own classes: AddTile casts to them before listing a
        // tile by role, and energy starts from the source list.
        case TileType::Source:
            return std::make_unique<SourceTileModel>(id, position, rotation, std::move(layers), levelModel);
        case TileType::Wifi:
            return std::make_unique<WifiTileModel>(id, position, rotation, std::move(layers), levelModel);
        case TileType::Empty:
            break;
    }
    return nullptr;
}

std::unique_ptr<TileModel> TileFactory::CreateTileModel(const SerializedTileModel& record,
                                                        LevelModel* levelModel) {
    return CreateTileModel(record.tileType, record.id, record.position, record.rotation,
                           &record.connectionLayers, levelModel);
}

SerializedTileModel TileFactory::SerializeTileModel(const TileModel& tile) {
    SerializedTileModel out;
    out.tileType = tile.tileType;
    out.position = tile.position;
    out.id = tile.id;
    out.rotation = tile.rotation;
    // The stored layers are saved beside the rotation, not the rotated ones, because loading
    // passes both back to the constructor.
    out.connectionLayers = tile.connectionLayers();
    return out;
}

std::unique_ptr<LevelModel> LevelFactory::CreateLevelModel(Point2D size) {
    return std::make_unique<LevelModel>(size);
}

std::unique_ptr<LevelModel> LevelFactory::CreateLevelModel(const SerializedLevelModel& record) {
    auto level = std::make_unique<LevelModel>(record.size);
    for (const auto& t : record.serializedTiles) {
        auto tile = TileFactory::CreateTileModel(t, level.get());
        // Records of kind Empty yield no tile, and their cell simply stays empty.
        if (!tile) continue;
        TileModel* added = level->AddTile(std::move(tile));
        // Initialize runs once the tile is in the grid, but tiles later in the list are not there
        // yet. If AddTile throws on a bad or taken position, the partly built level is released.
        added->Initialize();
    }
    return level;
}

SerializedLevelModel LevelFactory::SerializeLevelModel(const LevelModel& level) {
    SerializedLevelModel out;
    out.size = level.size();
    level.ForEachTile(
        [&](const TileModel& t) { out.serializedTiles.push_back(TileFactory::SerializeTileModel(t)); });
    return out;
}

}  // namespace vora
