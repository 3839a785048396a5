#pragma once
// Builds the skins tab's screen in the tab's content: the scrolling list, the category and button
// factories and the previews drawn from each colour skin's colours (its symbols too, when it has
// them); the mediators fill it from SkinsConfig once the screen registers.
//
//   BuildSkinsShopScreen(screens.Content(TabType::Skins), sprites, content.colors, rightToLeft);
//
// Build it while a view binder is installed (ViewBinder::Scope).
#include <functional>
#include <memory>

#include "ui/kit/ui_sprites.hpp"

namespace vora {

class SceneObject;
class SkinShopItemButton;
class SkinsShopView;
struct ColorConfigContainer;

/// Adds to each skin button as it is made (for example a marker), before the button is switched on.
using SkinButtonDecorator = std::function<void(SceneObject& root, SkinShopItemButton& button)>;

/// Builds the screen under `parent` (an object with a RectTransform). Without sprites every image
/// shows its plain colour; without colour configurations a colour skin's preview is a plain plate.
SkinsShopView& BuildSkinsShopScreen(SceneObject& parent, const UiSprites& sprites,
                                    std::shared_ptr<const ColorConfigContainer> colors,
                                    bool rightToLeft = false, SkinButtonDecorator decorate = {});

}  // namespace vora
