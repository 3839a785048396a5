/*
 * Hands the accent colour to the VoraToggle beside it; with no toggle there, the palette stays
 * untouched.
 */
#include "ui/utils/vora_toggle_color.hpp"

#include "engine/runtime/scene_object.hpp"
#include "framework/views/vora_toggle.hpp"

namespace vora {

void VoraToggleColor::Apply() {
    if (VoraToggle* toggle = Object().GetComponent<VoraToggle>())
        toggle->SetActiveColor(Colors().Get(ColorType::Accent));
}

}  // namespace vora
