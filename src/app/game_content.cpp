/*
 * Reads the look, then checks the assets, and makes the level generator even when the check fails,
 * so the caller has to look at the returned verdict before starting the game.
 */
#include "app/game_content.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/system_local_clock.hpp"

namespace vora {

AssetCheck GameContent::Load() {
    const auto visual = resources.Root() / "visual";
    try {
        colors = std::make_shared<const ColorConfigContainer>(
            ColorConfigContainer::Load(visual / "color_configs.json"));
        tileSprites = std::make_shared<const TileSpriteConfigContainer>(
            TileSpriteConfigContainer::Load(visual / "tile_sprites.json"));
    } catch (const std::exception& e) {
        // Only logged here: the pointers left null carry the failure to the verdict below.
        Log::Error(std::string("[Gameplay] The visual configuration could not be read: ") + e.what());
    }
    AssetCheck check = CheckGameAssets(resources);
    // A fatal reason the check found itself is kept. Both pointers are tested because the colours
    // may be read before the sprites throw.
    if (check.Playable() && (!colors || !tileSprites))
        check.fatal = "The tile colours and sprites (visual/) could not be read";
    levelGenerator = std::make_unique<LevelGeneratorWrapper>(std::move(check.parameterSets));
    // After each generation the game's later draws continue from the local clock.
    levelGenerator->levelGenerator().localTimeMillis = [] {
        return ILocalClock::MillisSince1970(SystemLocalClock().NowFileTime());
    };
    return check;
}

}  // namespace vora
