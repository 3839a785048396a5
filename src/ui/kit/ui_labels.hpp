#pragma once
// Texts of screens built in code, vertically centred in the object's rectangle.
//
//   AddLabel(title, "Well done!", 84, palette.cta);
#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/ui_text.hpp"

namespace vora {

class SceneObject;

/// A text on the object; it takes no touches.
UiText& AddLabel(SceneObject& object, std::string text, float fontSize, Color color,
                 TextAlign align = TextAlign::Center);

}  // namespace vora
