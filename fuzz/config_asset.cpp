// Config assets (services/config): the JSON of "config/<ClassName>.json" read into each of
// the game's config classes the way the config model loads an asset, then applied as text
// the way a remote value is; a refused text leaves the asset exactly as it was. The input is also
// imported as one language's text file of the string tables.
#include <string>

#include "engine/core/error.hpp"
#include "fuzz_harness.hpp"
#include "game_configs.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(config_asset) {
    const Json json = ParseOrDiscard(input);
    static const Resources resources;
    {
        LocalizationConfig tables;
        tables.Parse(Language::FromCode("de-at"), input);
        tables.Parse(Language("de"), "k,v\n");
    }
    for (int index = 0; index < kGameConfigCount; ++index) {
        if (!json.is_discarded()) {
            auto config = MakeGameConfig(index);
            try {
                config->ReadJson(json);
                config->OnLoaded();
                UseConfig(*config, resources);
            } catch (const Json::exception&) {
            }
        }
        auto target = MakeGameConfig(index);
        const Json before = target->WriteJson();
        try {
            target->ApplyJson(input);
        } catch (const ArgumentError&) {
            if (target->WriteJson() != before) Fail("a refused text changed the asset");
            continue;
        }
        UseConfig(*target, resources);
    }
}

}  // namespace vora::fuzz
