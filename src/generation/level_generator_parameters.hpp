#pragma once
// One parameter set of the level generator (authoring data).
#include <cstdint>
#include <string>

#include "engine/core/json.hpp"

namespace vora {

/// The knobs of one family of generated levels; levels name their set by `id`.
struct LevelGeneratorParameters {
    uint8_t id = 0;
    int32_t minXSize = 3;
    int32_t maxXSize = 3;
    int32_t maxYSize = 3;
    int32_t minSources = 1;
    int32_t maxSources = 1;
    int32_t minPathLength = 1;
    int32_t maxPathLenght = 2;
    float finishProbability = 0.2f;
    float branchProbability = 0.2f;
    float branchProbabilityDrop = 0.0f;
    int32_t maxBranches = 0;
    int32_t minColors = 1;
    int32_t maxColors = 1;
    float standardPriority = 1.0f;
    float standardProbabilityDrop = 0.0f;
    float multicolorPriority = 0.0f;
    float multicolorProbabilityDrop = 0.0f;
    int32_t maxMulticolor = 0;
    float forcedColorPriority = 0.0f;
    float forcedColorProbabilityDrop = 0.0f;
    int32_t maxForcedColor = 0;
    float wifiPriority = 0.0f;
    int32_t maxWifi = 0;
    int32_t starCount = 0;
    int32_t maxEmptyTiles = 100;
    int32_t maxSeedPerLevel = 100;

    VORA_JSON(LevelGeneratorParameters, id, minXSize, maxXSize, maxYSize, minSources, maxSources,
              minPathLength, maxPathLenght, finishProbability, branchProbability, branchProbabilityDrop,
              maxBranches, minColors, maxColors, standardPriority, standardProbabilityDrop,
              multicolorPriority, multicolorProbabilityDrop, maxMulticolor, forcedColorPriority,
              forcedColorProbabilityDrop, maxForcedColor, wifiPriority, maxWifi, starCount, maxEmptyTiles,
              maxSeedPerLevel)
};

/// A parameter set that cannot be used; the message names its source.
std::string CheckLevelGeneratorParameters(const LevelGeneratorParameters& p);

}  // namespace vora
