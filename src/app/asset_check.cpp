#include "app/asset_check.hpp"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "gameplay/views/tile_sprite_config.hpp"
#include "gameplay/views/tile_sprite_source.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "progression/packs/level_packs_config.hpp"

namespace vora {
namespace {

constexpr const char* kParamsFolder = "params";
constexpr const char* kSpritesFolder = "sprites";
constexpr const char* kLevelPacksConfig = "config/LevelPacksConfig.json";
constexpr const char* kTileSprites = "visual/tile_sprites.json";
// Enough pixels to tell a shape from nothing, few enough to read every tile sprite at start.
constexpr int kSpriteProbePixels = 32;
// Missing sprites named in the reason; the rest are counted.
constexpr size_t kMissingSpritesNamed = 3;

// Each file on its own: one bad set leaves the others, and the levels made from them, playable.
std::vector<LevelGeneratorParameters> LoadUsableParameterSets(const Resources& resources) {
    std::vector<std::string> skipped;
    std::vector<LevelGeneratorParameters> sets = LoadGameParameterSets(resources, &skipped);
    for (const std::string& why : skipped) Log::Error("[Assets] Parameter set skipped: " + why);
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

// A sprite that cannot be read, or that decodes to no visible pixel, is missing.
bool Drawable(const std::filesystem::path& file) {
    try {
        const Image image = Image::LoadSvg(file, kSpriteProbePixels, kSpriteProbePixels);
        const size_t bytes = static_cast<size_t>(image.Pitch()) * static_cast<size_t>(image.Height());
        for (size_t alpha = 3; alpha < bytes; alpha += 4)
            if (image.Data()[alpha] != 0) return true;
    } catch (const std::exception&) {
    }
    return false;
}

// The board is drawn with the connection sprites of the tile types: without one the tiles of its
// shape are not seen, and the level cannot be read. A configuration that cannot be read is told
// where the presentation starts.
std::string CheckTileSprites(const Resources& resources) {
    TileSpriteConfigContainer config;
    try {
        config = TileSpriteConfigContainer::Load(resources.Root() / kTileSprites);
    } catch (const std::exception&) {
        return {};
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const TileSpriteConfig& type : config.configList)
        for (const SpriteWithCode& entry : type.connections.spritesWithCodes)
            for (const std::string* name : {&entry.sprite, &entry.spriteOn})
                if (!name->empty() && seen.insert(*name).second) names.push_back(*name);
    std::vector<std::string> missing;
    const std::filesystem::path folder = resources.Root() / kSpritesFolder;
    for (const std::string& name : names)
        if (!IsPlainSpriteName(name) || !Drawable(folder / (name + ".svg"))) missing.push_back(name);
    if (missing.empty()) return {};
    std::string listed;
    for (size_t i = 0; i < missing.size() && i < kMissingSpritesNamed; ++i)
        listed += (i == 0 ? "" : ", ") + EscapeControlBytes(missing[i].substr(0, 64));
    if (missing.size() > kMissingSpritesNamed) listed += ", ...";
    return "The tile sprites in '" + folder.string() + "' are missing or empty: " + listed + " (" +
           std::to_string(missing.size()) + " of " + std::to_string(names.size()) + ")";
}

}  // namespace

std::vector<LevelGeneratorParameters> LoadGameParameterSets(const Resources& resources,
                                                            std::vector<std::string>* skipped) {
    std::vector<LevelGeneratorParameters> sets;
    for (const std::string& name : resources.List(kParamsFolder, ".json")) {
        // Sets are read from the folder itself, as the level tool reads them.
        if (name.find('/', std::char_traits<char>::length(kParamsFolder) + 1) != std::string::npos) continue;
        try {
            sets.push_back(LoadParameterSetFile((resources.Root() / name).string()));
        } catch (const std::exception& e) {
            if (skipped) skipped->push_back(e.what());
        }
    }
    return sets;
}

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
    check.fatal = CheckTileSprites(resources);
    if (!check.Playable()) return check;
    check.parameterSets = LoadUsableParameterSets(resources);
    CheckPacks(resources, check);
    return check;
}

}  // namespace vora
