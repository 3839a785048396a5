/*
 * Shows a row's state on its switch and icon, keeping the present icon when the wanted sprite has
 * no texture.
 */
#include "ui/settings/settings_views.hpp"

#include "engine/scene/ui_image.hpp"

namespace vora {

void SettingsSwitch::SetActive(bool active) {
    if (toggle) toggle->SetActive(active);
    if (icon) {
        const Sprite& sprite = active ? iconOn : iconOff;
        if (sprite.texture) icon->sprite = sprite;
    }
}

}  // namespace vora
