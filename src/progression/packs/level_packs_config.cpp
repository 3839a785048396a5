#include "progression/packs/level_packs_config.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace vora {

bool LevelPacksConfig::Load(const Resources& resources) {
    // The name may come from remote JSON: it is resolved inside the assets folder only.
    Loaded<std::filesystem::path> file = resources.Resolve(levelPacksFile);
    if (!file) {
        Log::Error("[LevelPacks] Pack file refused: " + file.error);
        SetPacks({});
        return false;
    }
    try {
        // An unusable entry costs its own slot only, which plays a generated level.
        std::vector<std::string> skipped;
        SetPacks(LoadLevelPacksFile(file->string(), &skipped));
        for (const std::string& problem : skipped) Log::Error("[LevelPacks] Skipped: " + problem);
    } catch (const std::exception& e) {
        Log::Error(std::string("[LevelPacks] Pack file could not be loaded: ") + e.what());
        SetPacks({});
        return false;
    }
    return true;
}

void LevelPacksConfig::SetPacks(LevelPacksData packs) {
    packs_ = std::move(packs);
    totalStars_ = -1;
}

int LevelPacksConfig::NumLevels(int packID) const {
    const LevelPackData* pack = GetPack(packID);
    return pack ? pack->NumLevels() : 0;
}

int LevelPacksConfig::TotalStars() const {
    if (totalStars_ < 0) totalStars_ = packs_.TotalStars();
    return totalStars_;
}

}  // namespace vora
