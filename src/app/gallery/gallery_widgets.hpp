#pragma once
// Small builders of the gallery's interface objects: rectangles placed by anchors and offsets,
// panels, labels, buttons and a switch.
#include <functional>
#include <string>

#include "engine/render/color.hpp"
#include "engine/render/texture.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_toggle.hpp"

namespace vora::gallery {

/// A sprite of assets/sprites rasterised at `pixels` square, or none (plain shapes are drawn then).
using SpriteSource = std::function<TextureRef(const std::string& name, int pixels)>;

/// A child spanning the parent's width less `margin` each side, `top` below the parent's top.
RectTransform& AddTopBand(SceneObject& parent, const std::string& name, float top, float height,
                          float margin);
/// A child spanning the parent's width less `margin` each side, `bottom` above the parent's bottom.
RectTransform& AddBottomBand(SceneObject& parent, const std::string& name, float bottom, float height,
                             float margin);

/// A plain-colour image on the object.
UiImage& AddPanel(SceneObject& object, Color color, bool catchesRays = false);
/// A sprite image on the object (the plain colour without a sprite).
UiImage& AddPicture(SceneObject& object, const SpriteSource& sprites, const std::string& sprite, int pixels,
                    Color tint);
/// A text on the object.
UiText& AddLabel(SceneObject& object, const std::string& text, float fontSize, Color color,
                 TextAlign align = TextAlign::Center, bool rightToLeft = false);

/// Looks of a button.
struct ButtonLook {
    std::string label;
    Color face;
    Color labelColor;
    float fontSize = 46.0f;
    bool cta = false;
};
/// A pressable button with a face and a centred label on `object` (which has its rectangle).
VoraButton& AddButton(SceneObject& object, const ButtonLook& look);

/// Looks of a switch.
struct ToggleLook {
    Color activeColor;
    Color inactiveColor;
    Color knobColor;
    float knobSize = 76.0f;
};
/// A switch that flips on a click; the knob starts on the left (off).
VoraToggle& AddToggle(SceneObject& object, const ToggleLook& look);

}  // namespace vora::gallery
