/*
 * Tests a candidate level against one rule per validator, true meaning accept. The winnable check
 * builds a GameplayModel and asks it for victory; the others only read the level or the seed.
 */
#include "generation/level_validators.hpp"

#include <algorithm>

namespace vora {

const std::vector<int32_t> NotBannedSeedValidator::BANNED_SEEDS{};

bool LevelDimensionsValidator::Validate(LevelModel& level, int32_t) {
    const auto [size, shift] = level.FindRealContentSizeAndShift();
    return size.y >= size.x;
}

bool LevelWinnableValidator::Validate(LevelModel& level, int32_t) {
    gameplayModel = std::make_unique<GameplayModel>(&level);
    gameplayModel->Initialize();
    return gameplayModel->CheckVictoryConditions();
}

bool NotBannedSeedValidator::Validate(LevelModel&, int32_t parameter) {
    // `parameter` carries the seed here; the list is empty, so every seed passes.
    return std::find(BANNED_SEEDS.begin(), BANNED_SEEDS.end(), parameter) == BANNED_SEEDS.end();
}

bool EmptyTilesValidator::Validate(LevelModel& level, int32_t) {
    // The limit itself is refused: with a maximum of 5, 4 empty cells pass and 5 do not.
    return static_cast<int32_t>(level.EmptyCellCount()) < maxEmptyTiles;
}

bool StarNumberValidator::Validate(LevelModel& level, int32_t) {
    return static_cast<int32_t>(level.starTiles().size()) == starCount;
}

bool MulticolorDestinationsValidator::Validate(LevelModel& level, int32_t) {
    for (const TileModel* d : level.destinationTiles())
        if (IsMulticolor(*d)) return false;
    return true;
}

bool EmptyConnectionsValidator::Validate(LevelModel& level, int32_t) {
    // Only ever falls to false, so later tiles cannot undo a rejection.
    bool ok = true;
    level.ForEachTile([&](const TileModel& t) {
        for (const auto& layer : t.connectionLayers())
            if (layer.connections.empty()) ok = false;
    });
    return ok;
}

}  // namespace vora
