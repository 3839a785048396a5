#pragma once
// How the promoted games are shown: a banner that fills a holder rectangle the screen leaves for it
// (a framed picture, hidden until its mediator gives it a game), and the interstitial window with its
// title, the large picture, the call to play under it and a close button.
//
//   AddCrossPromoBanner<CrossPromoPlacementView>(holder, CrossPromoPlacement::Settings);
#include "ui/cross_promo/cross_promo_views.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/windows/window_template.hpp"

namespace vora {

class SceneObject;
class UIColorConfig;

/// Banner sizes in canvas units of the 1080-wide reference: pictures are made 4:1.
inline constexpr float kCrossPromoBannerWidth = 880.0f;
inline constexpr float kCrossPromoBannerHeight = 220.0f;

/// Builds the banner's content into `holder` and adds a view of class T (CrossPromoPlacementView or
/// MarketCrossPromoPlacementView) to it for `placement`.
template <class T>
T& AddCrossPromoBanner(SceneObject& holder, CrossPromoPlacement placement);

/// The content of a banner under `holder`, returned as the view's fields to set.
struct CrossPromoBannerParts {
    SceneObject* content = nullptr;
    UiImage* image = nullptr;
};
CrossPromoBannerParts BuildCrossPromoBannerParts(SceneObject& holder);

/// The interstitial window's template; `config` gives its colours (the shared palette when none).
WindowTemplate MakeCrossPromoWindowTemplate(UiSprites sprites, const UIColorConfig* config = nullptr,
                                            bool rightToLeft = false);

template <class T>
T& AddCrossPromoBanner(SceneObject& holder, CrossPromoPlacement placement) {
    const bool wasActive = holder.ActiveSelf();
    holder.SetActive(false);  // the view reads its fields when it is created
    const CrossPromoBannerParts parts = BuildCrossPromoBannerParts(holder);
    T& view = holder.AddComponent<T>();
    view.placement = placement;
    view.content = parts.content;
    view.image = parts.image;
    view.animationStrength = 0.05f;
    holder.SetActive(wasActive);
    return view;
}

}  // namespace vora
