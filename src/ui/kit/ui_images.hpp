#pragma once
// Images of screens built in code: plain-colour panels, sprites and named icons, on an object that has
// its rectangle.
//
//   AddPanel(card, PanelPalette::Game().panel, true);  // catches touches
//   AddIcon(coin, sprites, "icon_coin", 96, gold);
#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/ui_image.hpp"
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class SceneObject;

/// A plain-colour image on the object; `catchesRays` makes it a touch target.
UiImage& AddPanel(SceneObject& object, Color color, bool catchesRays = false);
/// An image showing `sprite` tinted `color`, keeping its aspect (no sprite: the plain colour).
UiImage& AddImage(SceneObject& object, const Sprite& sprite, Color color, bool catchesRays = false);
/// The sprite `name` at `pixels` square, tinted and keeping its aspect; the plain tint when the
/// sprite is missing. Takes no touches.
UiImage& AddIcon(SceneObject& object, const UiSprites& sprites, const std::string& name, int pixels,
                 Color tint);

}  // namespace vora
