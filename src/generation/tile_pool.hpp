#pragma once
// Tiles of rejected candidates, kept for the next candidate of a seed search so
// that a candidate allocates no tile and no layer list once the search is warm.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/level_model.hpp"

namespace vora {

/// Spare tiles by class (plain, source, wireless).
class TilePool {
public:
    /// A tile as TileFactory makes it (rotation 0, no layers), reused when one of its class is spare.
    std::unique_ptr<TileModel> Take(TileType type, int32_t id, Point2D position, LevelModel* levelModel);
    /// Empties `level` for a grid of `size` and keeps its tiles.
    void Reclaim(LevelModel& level, Point2D size);

private:
    enum Class { kPlain = 0, kSource = 1, kWifi = 2, kClasses = 3 };
    static Class ClassOf(TileType type);

    std::vector<std::unique_ptr<TileModel>> reclaimed_;
    std::array<std::vector<std::unique_ptr<TileModel>>, kClasses> spare_;
};

}  // namespace vora
