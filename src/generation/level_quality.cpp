#include "generation/level_quality.hpp"

#include "puzzle/gameplay_model.hpp"

namespace vora {

int32_t MinimumTapsToSolve(const LevelModel& level) {
    int32_t taps = 0;
    level.ForEachTile([&](TileModel& tile) {
        if (tile.connectionLayers().empty()) return;
        const size_t sides = tile.connectionLayers()[0].connections.size();
        // The shape test compares the first two sides of multicolour tiles.
        if (sides == 0 || (tile.tileType == TileType::Multicolor && sides < 2)) return;
        const int32_t original = tile.rotation;
        // The shape test reads only the rotation and the stored sides.
        for (int32_t k = 0; k < 4; ++k) {
            tile.rotation = (original + k) % 4;
            if (tile.IsProperlyRotated()) {
                taps += k;
                break;
            }
        }
        tile.rotation = original;
    });
    return taps;
}

bool IsWonAsLoaded(LevelModel& level) {
    GameplayModel model(&level);
    model.Initialize();
    return model.CheckVictoryConditions();
}

bool IsShippable(LevelModel& level, int32_t minimumTaps) {
    if (MinimumTapsToSolve(level) < minimumTaps) return false;
    return !IsWonAsLoaded(level);
}

}  // namespace vora
