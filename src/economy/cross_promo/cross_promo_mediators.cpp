/*
 * Keeps a promotion view in step with the model and turns a press into an opened store link.
 * Refresh stores a copy of the picked promotion in shown_, and both the click and the change
 * listener work from that copy, so a press reports and opens the game on screen. The template's
 * OnRegister connects to the model; the derived OnRegister then makes the first Refresh. A click
 * ends in SetClicked, whose announcement comes back through OnPromotionsChanged and replaces the
 * pressed game.
 */
#include "economy/cross_promo/cross_promo_mediators.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/net/render_image_decoder.hpp"
#include "services/analytics/engine_analytics_service.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

template <class T>
void AbstractCrossPromoPlacementMediator<T>::OnRegister() {
    this->connections += crossPromoModel->OnPromotionsChanged.AddListener([this] { OnPromotionsChanged(); });
    VoraButtonMediator<T>::OnRegister();
}

template <class T>
void AbstractCrossPromoPlacementMediator<T>::OnRemove() {
    this->connections.Clear();
    VoraButtonMediator<T>::OnRemove();
}

template <class T>
void AbstractCrossPromoPlacementMediator<T>::Refresh() {
    T& view = *this->view;
    shown_.reset();
    // The model is asked for a game only after CanShow agrees, so a placement that may not show
    // uses up no draw and leaves the game SameForAll keeps untouched.
    if (crossPromoModel->CanShow(view.placement)) shown_ = crossPromoModel->GetData();
    const std::shared_ptr<const ImageSprite> sprite = shown_ ? shown_->GetSprite(view.placement) : nullptr;
    const TextureRef picture = sprite ? RenderImageDecoder::TextureOf(sprite->texture) : nullptr;
    if (!shown_) {
        view.SetPicture(nullptr);
        view.SetEnabled(false);
        return;
    }
    view.SetPicture(picture);
    view.SetEnabled(true);
    analyticsService->LogEvent(
        MakeEvent("CrossPromoShow", *shown_).DontLogTo(EngineAnalyticsService::kServiceID));
}

template <class T>
void AbstractCrossPromoPlacementMediator<T>::LogTryShow() {
    const CrossPromoPlacement placement = this->view->placement;
    if (!crossPromoModel->config || !crossPromoModel->config->IsPlacementEnabled(placement)) return;
    analyticsService->LogEvent(AnalyticsEvent::Create("CrossPromoTryShow")
                                   .Parameter("placement", CrossPromoExtensions::Name(placement))
                                   .DontLogTo(EngineAnalyticsService::kServiceID));
}

template <class T>
void AbstractCrossPromoPlacementMediator<T>::OnPromotionsChanged() {
    // The model announces each picture that arrives. Keeping a game that is still a candidate
    // avoids a new draw and another "CrossPromoShow" for each of them; a hidden view has no game
    // and tries again.
    if (shown_ && crossPromoModel->IsCandidate(shown_->gameName)) return;
    Refresh();
}

template <class T>
AnalyticsEvent AbstractCrossPromoPlacementMediator<T>::MakeEvent(const char* name,
                                                                 const CrossPromoData& data) const {
    const CrossPromoPlacement placement = this->view->placement;
    return std::move(AnalyticsEvent::Create(name)
                         .Parameter("placement", CrossPromoExtensions::Name(placement))
                         .Parameter("gameName", data.gameName)
                         .Parameter("imageUrl", data.GetImageUrl(placement)));
}

template <class T>
void AbstractCrossPromoPlacementMediator<T>::OnClick() {
    // A press on a hidden view (its last frame on screen) promotes nothing.
    if (!shown_ || !this->view->IsEnabled()) return;
    // A copy, because SetClicked below leads back into Refresh, which resets shown_ while the
    // click still needs the data.
    const CrossPromoData data = *shown_;
    AnalyticsEvent click = MakeEvent("CrossPromoClick", data);
    analyticsService->LogEvent(click);
    LinkOpener* links = injector ? injector->TryGet<LinkOpener>() : nullptr;
    if (!links || !links->Open(data.url))
        Log::Error("[CrossPromo] Could not open the link of '" + EscapeControlBytes(data.gameName) + "'.");
    // The interstitial has done its work once the player goes to the game.
    if (this->view->placement == CrossPromoPlacement::Interstitial) {
        WindowModel* windows = injector ? injector->TryGet<WindowModel>() : nullptr;
        Window* window = this->view->Object().template GetComponentInParent<Window>();
        if (windows && window) windows->Hide(window);
    }
    // Last: the change it announces refreshes this view too.
    crossPromoModel->SetClicked(data);
}

void CrossPromoPlacementMediator::OnRegister() {
    AbstractCrossPromoPlacementMediator<CrossPromoPlacementView>::OnRegister();
    LogTryShow();
    Refresh();
}

void MarketCrossPromoPlacementMediator::OnRegister() {
    AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView>::OnRegister();
    // Showing the shop tab again asks for a promotion again, so under RandomPerPlacement the
    // banner can change game between visits. Other tabs are ignored. The Refresh after this sets
    // the view's first state without reporting a try.
    connections += tabShowing->AddListener([this](TabType tab) {
        if (tab != TabType::Marketplace) return;
        LogTryShow();
        Refresh();
    });
    Refresh();
}

// The template's members are defined in this source file and the header declares these
// instantiations extern, so a further view type needs a line in both places to link.
template class AbstractCrossPromoPlacementMediator<CrossPromoPlacementView>;
template class AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView>;

}  // namespace vora
