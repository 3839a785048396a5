#include "app/asset_check.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <system_error>

#include "engine/core/log.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "progression/packs/level_packs_config.hpp"

namespace vora {
namespace {

constexpr const char* kParamsFolder = "params";
constexpr const char* kSpritesFolder = "sprites";
constexpr const char* kLevelPacksConfig = "config/LevelPacksConfig.json";

// Each file on its own: one bad set leaves the others, and the levels made from them, playable.
std::vector<LevelGeneratorParameters> LoadUsableParameterSets(const Resources& resources) {
    std::vector<LevelGeneratorParameters> sets;
    for (const std::string& name : resources.List(kParamsFolder, ".json")) {
        // Sets are read from the folder itself, as the level tool reads them.
        if (name.find('/', std::char_traits<char>::length(kParamsFolder) + 1) != std::string::npos) continue;
        try {
            sets.push_back(LoadParameterSetFile((resources.Root() / name).string()));
        } catch (const std::exception& e) {
            Log::Error(std::string("[Assets] Parameter set skipped: ") + e.what());
        }
    }
    if (sets.empty()) Log::Error("[Assets] No parameter set could be read: no level can be generated");
    return sets;
}

// The pack file the level packs configuration names (its default when the file says nothing).
std::string PackFileName(const Resources& resources) {
    std::string name = LevelPacksConfig{}.levelPacksFile;
    if (!resources.Exists(kLevelPacksConfig)) return name;
    Loaded<Json> json = resources.LoadJson(kLevelPacksConfig);
    // The configuration loader tells what is wrong with the file; here only the name matters.
    if (json && json->is_object() && json->contains("levelPacksFile") &&
        (*json)["levelPacksFile"].is_string())
        name = (*json)["levelPacksFile"].get<std::string>();
    return name;
}

bool HasSet(const std::vector<LevelGeneratorParameters>& sets, int32_t id) {
    return std::any_of(sets.begin(), sets.end(), [id](const auto& p) { return p.id == id; });
}

// Counts the entries that can be played; the pack loader logs the entries it leaves out.
void CheckPacks(const Resources& resources, AssetCheck& check) {
    const std::string name = PackFileName(resources);
    Loaded<std::filesystem::path> file = resources.Resolve(name);
    if (!file) {
        check.fatal = "The level packs file is refused: " + file.error;
        return;
    }
    LevelPacksData packs;
    try {
        std::vector<std::string> skipped;
        packs = LoadLevelPacksFile(file->string(), &skipped);
    } catch (const std::exception& e) {
        check.fatal = std::string("The level packs could not be read: ") + e.what();
        return;
    }
    const bool canGenerate = !check.parameterSets.empty();
    std::map<int32_t, int> missingSets;  // parameter-set id -> levels that name it
    for (int p = 0; p < packs.NumPacks(); ++p) {
        const LevelPackData& pack = *packs.GetPack(p);
        if (pack.levels.empty())
            Log::Error("[Assets] " + name + ": pack " + std::to_string(p) + " has no levels");
        for (int l = 0; l < pack.NumLevels(); ++l) {
            const LevelConfig* entry = pack.GetLevel(l);
            const auto* baked = dynamic_cast<const BakedLevelConfig*>(entry);
            if (baked && canGenerate && !HasSet(check.parameterSets, baked->parametersID))
                ++missingSets[baked->parametersID];
            // Records are playable as they are; generated levels and empty slots need a set.
            if ((entry && !baked) || canGenerate) ++check.playableLevels;
        }
    }
    for (const auto& [id, levels] : missingSets)
        Log::Error("[Assets] " + name + ": parameter set " + std::to_string(id) + " is not loaded; " +
                   std::to_string(levels) + " levels that name it are generated from set " +
                   std::to_string(check.parameterSets.front().id));
    if (check.playableLevels == 0)
        check.fatal = "No level can be played: " + name +
                      (packs.NumPacks() == 0 ? " holds no packs" : " holds no usable level");
}

}  // namespace

AssetCheck CheckGameAssets(const Resources& resources) {
    AssetCheck check;
    std::error_code ec;
    if (!std::filesystem::is_directory(resources.Root(), ec)) {
        check.fatal = "The assets folder '" + resources.Root().string() + "' does not exist";
        return check;
    }
    if (!std::filesystem::is_directory(resources.Root() / kSpritesFolder, ec)) {
        check.fatal =
            "The sprites folder '" + (resources.Root() / kSpritesFolder).string() + "' does not exist";
        return check;
    }
    check.parameterSets = LoadUsableParameterSets(resources);
    CheckPacks(resources, check);
    return check;
}

}  // namespace vora
