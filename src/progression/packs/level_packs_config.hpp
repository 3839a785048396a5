#pragma once
// The level pack configuration asset. The packs themselves live in one pack file
// under the assets folder (named by `levelPacksFile`), shared with the authoring
// tools; the asset names it and holds the packs once loaded.
#include <optional>
#include <string>

#include "engine/platform/resources.hpp"
#include "framework/utils/tuple.hpp"
#include "generation/level_pack_data.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// Which packs exist and which level entries each holds.
class LevelPacksConfig : public AbstractConfig {
public:
    /// The pack file, relative to the assets folder.
    std::string levelPacksFile = "levelpacks/levelpacks.json";

    /// Reads the pack file through `resources`. A file that is refused, missing or unusable leaves
    /// no packs and logs an error; false then. An unusable entry becomes an empty slot, with one
    /// error line.
    bool Load(const Resources& resources);
    /// Replaces the packs (tools and tests).
    void SetPacks(LevelPacksData packs);
    const LevelPacksData& Packs() const { return packs_; }

    int NumPacks() const { return packs_.NumPacks(); }
    /// The pack, or none when `packID` is out of range.
    const LevelPackData* GetPack(int packID) const { return packs_.GetPack(packID); }
    /// The level entry, or none when the pack, the level or its entry does not exist.
    const LevelConfig* GetLevel(int packID, int levelID) const { return packs_.GetLevel(packID, levelID); }
    const LevelConfig* GetLevel(const Tuple<int, int>& level) const {
        return GetLevel(level.first(), level.second());
    }
    /// Level count of a pack; 0 for a pack that does not exist.
    int NumLevels(int packID) const;
    /// Stars over all packs (computed once, then cached).
    int TotalStars() const;

    VORA_CONFIG(LevelPacksConfig, levelPacksFile)

private:
    LevelPacksData packs_;
    mutable int totalStars_ = -1;
};

}  // namespace vora
