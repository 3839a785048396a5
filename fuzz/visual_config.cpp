// The visual configuration (assets/visual: colour configurations and tile sprites, read by
// gameplay/views): what loads answers every lookup the level views make.
#include "engine/core/error.hpp"
#include "fuzz_harness.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_sprite_config.hpp"

namespace vora::fuzz {

VORA_FUZZ_HARNESS(visual_config) {
    const Json json = ParseOrDiscard(input);
    if (json.is_discarded()) return;
    try {
        const ColorConfigContainer colors = ColorConfigContainer::FromJson(json);
        for (const ColorConfig& config : colors.colorConfigs)
            for (int value = -1; value <= static_cast<int>(config.foregroundOnColors.size()) + 1; ++value)
                config.OnColor(value);
    } catch (const GeneralError&) {
    }
    try {
        const TileSpriteConfigContainer sprites = TileSpriteConfigContainer::FromJson(json);
        for (int type = 0; type <= 8; ++type) sprites.Connections(static_cast<TileType>(type));
    } catch (const GeneralError&) {
    }
}

}  // namespace vora::fuzz
