/*
 * Names placements and drives a placement view's picture and visibility. SetEnabled switches the
 * content object, not the view's own.
 */
#include "ui/cross_promo/cross_promo_views.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

std::string_view CrossPromoExtensions::Name(CrossPromoPlacement placement) {
    switch (placement) {
        case CrossPromoPlacement::Interstitial:
            return "Interstitial";
        case CrossPromoPlacement::Market:
            return "Market";
        case CrossPromoPlacement::Result:
            return "Result";
        case CrossPromoPlacement::Settings:
            return "Settings";
    }
    return "Unknown";
}

void CrossPromoPlacementView::Awake() {
    // Zeroed before the base Awake runs, so the button already starts without a press animation.
    if (!animateClick) animationStrength = 0.0f;
    VoraButton::Awake();
}

void CrossPromoPlacementView::SetPicture(const TextureRef& picture) {
    if (!image) return;
    // Starts from a fresh sprite so that no other setting of the previous one carries over to the
    // new texture.
    image->sprite = Sprite{};
    image->sprite.texture = picture;
}

void CrossPromoPlacementView::SetEnabled(bool on) {
    enabled_ = on;
    if (content) content->SetActive(on);
}

}  // namespace vora
