#pragma once
// Texts of screens built in code, vertically centred in the object's rectangle.
//
//   AddLabel(amount, "120", 56, palette.currency);
//   AddLocalizedLabel(title, "result.wellDone", 84, palette.cta);
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

class SceneObject;

/// A text on the object; it takes no touches.
UiText& AddLabel(SceneObject& object, std::string text, float fontSize, Color color,
                 TextAlign align = TextAlign::Center);

/// A text showing the current language's text of a localization key (see TextLocalization); its
/// object may carry one text only.
UiText& AddLocalizedLabel(SceneObject& object, std::string key, float fontSize, Color color,
                          TextAlign align = TextAlign::Center);

/// Shows the text of `key` (with "{0}", "{1}", ... filled in) on a localized label at once, so not
/// even a frame shows the key; a label without localization shows the key as it is.
void SetTextKey(UiText& label, std::string key, std::vector<std::string> arguments = {});

}  // namespace vora
