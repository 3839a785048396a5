/*
 * Recycles tiles between levels: Reclaim empties a level and sorts its tiles into spare lists by
 * class, and Take reuses a spare of the wanted class before turning to the factory. Both must sort
 * by the same classes, because a source or wireless tile needs its own C++ type.
 */
#include "generation/tile_pool.hpp"

#include <typeinfo>

#include "puzzle/level_factory.hpp"

namespace vora {

TilePool::Class TilePool::ClassOf(TileType type) {
    switch (type) {
        case TileType::Source:
            return kSource;
        case TileType::Wifi:
            return kWifi;
        default:
            return kPlain;
    }
}

std::unique_ptr<TileModel> TilePool::Take(TileType type, int32_t id, Point2D position,
                                          LevelModel* levelModel) {
    auto& spare = spare_[ClassOf(type)];
    // An Empty tile comes from the factory even when plain spares are waiting.
    if (spare.empty() || type == TileType::Empty)
        return TileFactory::CreateTileModel(type, id, position, 0, nullptr, levelModel);
    std::unique_ptr<TileModel> tile = std::move(spare.back());
    spare.pop_back();
    tile->Recycle(id, position, type, levelModel);
    return tile;
}

void TilePool::Reclaim(LevelModel& level, Point2D size) {
    level.Clear(size, reclaimed_);
    // The generator turns plain tiles into other plain kinds in place, so a
    // tile's class follows its C++ type, not its current kind.
    for (auto& tile : reclaimed_) {
        const TileModel& model = *tile;
        const std::type_info& type = typeid(model);
        const Class c = type == typeid(SourceTileModel) ? kSource
                        : type == typeid(WifiTileModel) ? kWifi
                                                        : kPlain;
        spare_[c].push_back(std::move(tile));
    }
    // Only moved-out null pointers are left here; clearing drops them but keeps the capacity for
    // the next level.
    reclaimed_.clear();
}

}  // namespace vora
