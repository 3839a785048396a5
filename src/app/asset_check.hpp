#pragma once
// The start-up check of the game's assets: what can be played with the files that are there.
// A bad parameter set is left out with one error line; a bad pack entry is left out by the pack
// loader (its slot plays a generated level); a missing interface sprite is left out where it is
// drawn; a bad configuration file falls back to its defaults. When nothing can be played the check
// says why, and the game shows the asset error screen instead of the boot scene: no sprites folder,
// a tile sprite of the board that is missing or decodes to nothing, no pack that can be read, no
// level in it that can be played.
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

/// Checks the assets under `resources`: the folder, the sprites folder and the connection sprites
/// visual/tile_sprites.json names, every parameter set of params/, the pack file
/// config/LevelPacksConfig.json names and each of its entries.
AssetCheck CheckGameAssets(const Resources& resources);

/// The parameter sets of params/ (the folder itself, not below it) that load, in file-name order;
/// why each other file does not, one line each, goes to `skipped`.
std::vector<LevelGeneratorParameters> LoadGameParameterSets(const Resources& resources,
                                                            std::vector<std::string>* skipped = nullptr);

}  // namespace vora
