#pragma once
// The places a promoted game shows: CrossPromoPlacementView (a pressable picture of one placement,
// in the result window and the settings), the same view in the shop (MarketCrossPromoPlacementView,
// which its mediator refreshes whenever the shop tab comes up) and the interstitial window
// CrossPromoWindow, which holds a placement view of the Interstitial placement.
//
// A placement view stays active so that its mediator keeps it; SetEnabled shows or hides its
// content (the picture and whatever the builder put beside it), and a hidden view takes no touch.
#include "engine/scene/ui_image.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/cross_promo/cross_promo_placement.hpp"
#include "ui/windows/window.hpp"

namespace vora {

class CrossPromoPlacementView : public VoraButton {
public:
    /// Authoring: which placement the view is.
    CrossPromoPlacement placement = CrossPromoPlacement::Result;
    /// Shows the promoted game's picture for the placement's type.
    UiImage* image = nullptr;
    /// What SetEnabled shows and hides: the picture and what frames it; built hidden.
    SceneObject* content = nullptr;
    /// Whether the button's press animation runs.
    bool animateClick = true;

    CrossPromoType Type() const { return CrossPromoExtensions::GetCrossPromoType(placement); }
    /// Shows `picture` (none clears it).
    void SetPicture(const TextureRef& picture);
    /// Shows (with a picture) or hides the content.
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled_; }

protected:
    void Awake() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    bool enabled_ = false;
};

/// The shop's banner.
class MarketCrossPromoPlacementView : public CrossPromoPlacementView {
public:
    MarketCrossPromoPlacementView() { placement = CrossPromoPlacement::Market; }

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// The once-a-day offer of another game; a touch beside it or the back key closes it.
class CrossPromoWindow : public Window {
public:
    CrossPromoWindow() { hideOnFadeClick = true; }
};

}  // namespace vora
