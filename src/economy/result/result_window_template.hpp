#pragma once
// The result window's objects for a portrait phone (1080x1920 canvas units): heading and level name
// at the top, the star arc, the paid amount with its coin, the spin offer, and the two button
// groups at the bottom. Every button is at least 150 units (about 50 points) tall.
//
//   Connection resultTemplate = WindowTemplateLibrary::Add(MakeResultWindowTemplate(sprites));
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class UIColorConfig;

/// The template of ResultWindow, its icons from `sprites` (plain colour boxes without them, as in
/// headless tests) and its colours from `palette` (the shared palette asset when none). For a
/// right-to-left reader the window is mirrored: the first star on the right, the buttons' icons
/// after their texts.
WindowTemplate MakeResultWindowTemplate(UiSprites sprites = {}, const UIColorConfig* palette = nullptr,
                                        bool rightToLeft = false);

}  // namespace vora
