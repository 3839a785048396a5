#pragma once
// The gallery's buttons and switch, built on the interface kit's rectangles, panels and labels.
#include <string>

#include "engine/render/color.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_toggle.hpp"

namespace vora::gallery {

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
