#pragma once
// Builds the level packs screen (pack list, level list panel and their factories) under the level
// packs tab's content, laid out for portrait phones on the 1080x1920 reference canvas.
//
//   LevelPacksScreen screen = BuildLevelPacksScreen(tabContent, sprites);
//
// Build it while a view binder is installed (ViewBinder::Scope): the views register as they are
// made, and attach to their mediators once the context has mapped LevelPackScreensModule.
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class LevelButtonFactory;
class LevelPackButtonFactory;
class LevelPackView;
class LevelPacksView;
class SceneObject;

/// The parts of a built level packs screen.
struct LevelPacksScreen {
    SceneObject* root = nullptr;
    LevelPackButtonFactory* cardFactory = nullptr;
    LevelButtonFactory* levelButtonFactory = nullptr;
    LevelPacksView* packList = nullptr;
    LevelPackView* levelList = nullptr;
};

/// Builds the screen under `parent` (an object with a RectTransform); without sprites (headless
/// tests) every image shows its plain colour.
/// With `rightToLeft` the card faces and the level grid are mirrored for a right-to-left reader.
LevelPacksScreen BuildLevelPacksScreen(SceneObject& parent, const UiSprites& sprites = {},
                                       bool rightToLeft = false);

/// Gives the top `height` canvas units of the screen's content to what shows apart from the packs
/// (the puzzle of the day): the pack list moves below it, the open level list still covers it.
/// Returns the band, for its builder to fill.
SceneObject& AddLevelPacksHeader(const LevelPacksScreen& screen, float height);

}  // namespace vora
