// Pack files (generation/level_pack_data): a pack file read from text, its record files
// looked up under the shipped pack folder; what loads must write back to JSON that loads
// to the same packs.
#include <string>

#include "engine/core/error.hpp"
#include "fuzz_harness.hpp"
#include "generation/level_pack_data.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(pack_file) {
    const Json json = ParseOrDiscard(input);
    if (json.is_discarded()) return;
    const std::string folder = std::string(VORA_ASSETS_DIR) + "/levelpacks";
    LevelPacksData packs;
    try {
        packs = ParseLevelPacks(json, "fuzz.json", folder);
    } catch (const GeneralError&) {
        return;
    }
    for (int p = 0; p < packs.NumPacks(); ++p)
        for (int l = -1; l <= packs.GetPack(p)->NumLevels(); ++l) packs.GetLevel(p, l);
    const int stars = packs.TotalStars();
    const Json written = LevelPacksToJson(packs);
    LevelPacksData again;
    try {
        again = ParseLevelPacks(written, "rewritten", folder);
    } catch (const GeneralError& e) {
        Fail(std::string("written packs do not load again: ") + e.what());
    }
    if (again.NumPacks() != packs.NumPacks() || again.TotalStars() != stars ||
        LevelPacksToJson(again) != written)
        Fail("written packs load to different packs");
}

}  // namespace vora::fuzz
