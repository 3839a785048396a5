#pragma once
// What the game reads from its assets for the whole run: the assets folder, the gameplay scene's
// look (the skins' colours and the tile sprites of assets/visual) and the level generator over the
// parameter sets that passed the start-up check. Load runs in the first start hook.
#include <memory>

#include "app/asset_check.hpp"
#include "engine/platform/resources.hpp"
#include "gameplay/views/color_config.hpp"
#include "gameplay/views/tile_sprite_config.hpp"
#include "generation/level_generator_wrapper.hpp"

namespace vora {

/// The game's assets.
struct GameContent {
    Resources resources;
    // None when assets/visual could not be read (the game then shows the asset error screen).
    std::shared_ptr<const ColorConfigContainer> colors;
    std::shared_ptr<const TileSpriteConfigContainer> tileSprites;
    /// Regenerates baked pack levels from their seeds (one for the whole run).
    std::unique_ptr<LevelGeneratorWrapper> levelGenerator;

    /// Reads the look, checks the assets and makes the level generator; the check's verdict, which
    /// also fails without the look.
    AssetCheck Load();
};

}  // namespace vora
