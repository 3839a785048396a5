#pragma once
// The start-up check of the game's assets: what can be played with the files that are there.
// A bad parameter set is left out with one error line; a bad pack entry is left out by the pack
// loader (its slot plays a generated level); a missing sprite is left out where it is drawn; a
// bad configuration file falls back to its defaults. When nothing can be played the check says
// why, and the game shows the asset error screen instead of the boot scene.
#include <string>
#include <vector>

#include "engine/platform/resources.hpp"
#include "generation/level_generator_parameters.hpp"

namespace vora {

/// What the start-up check found.
struct AssetCheck {
    /// The parameter sets that loaded, in file-name order.
    std::vector<LevelGeneratorParameters> parameterSets;
    /// Pack entries that can be played: records that pass their check, generated levels and
    /// empty slots when some parameter set loaded.
    int playableLevels = 0;
    /// Why nothing can be played (one line); empty when something can.
    std::string fatal;

    bool Playable() const { return fatal.empty(); }
};

/// Checks the assets under `resources`: the folder, every parameter set of params/, the pack file
/// config/LevelPacksConfig.json names and each of its entries, the sprites folder.
AssetCheck CheckGameAssets(const Resources& resources);

}  // namespace vora
