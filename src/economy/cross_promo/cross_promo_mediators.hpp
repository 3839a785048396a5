#pragma once
// The mediators of the promotion's views. Both refresh their view when they start: it shows exactly
// when the model lets its placement show, then with the promotion GetData picks ("CrossPromoShow",
// kept from the engine's analytics back end). A press reports "CrossPromoClick" (to every back end),
// opens the game's store link with the link opener and records the game as pressed, so it is never
// promoted again; a press inside the interstitial window closes the window too.
//
// The views also follow the model's changes: a hidden view refreshes when a promotion becomes ready
// (the pictures arrive after the screens are built), and a shown one when its game stops being a
// candidate (pressed on another screen, the configuration replaced).
//
// CrossPromoPlacementMediator reports "CrossPromoTryShow" first when its placement is enabled; the
// shop's MarketCrossPromoPlacementMediator reports it, and refreshes again, whenever the shop tab
// starts showing.
#include <optional>

#include "economy/cross_promo/cross_promo_model.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/cross_promo/cross_promo_views.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

template <class T>
class AbstractCrossPromoPlacementMediator : public VoraButtonMediator<T> {
public:
    CrossPromoModel* crossPromoModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    Injector* injector = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<T>, crossPromoModel, analyticsService, injector)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

protected:
    /// Shows the view exactly when its placement may show, with a newly picked promotion.
    void Refresh();
    /// Reports that the placement asked for a promotion, when the placement is enabled at all.
    void LogTryShow();

private:
    void OnPromotionsChanged();
    AnalyticsEvent MakeEvent(const char* name, const CrossPromoData& data) const;

    std::optional<CrossPromoData> shown_;
};

class CrossPromoPlacementMediator : public AbstractCrossPromoPlacementMediator<CrossPromoPlacementView> {
public:
    void OnRegister() override;
};

class MarketCrossPromoPlacementMediator
    : public AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView> {
public:
    TabShowingSignal* tabShowing = nullptr;
    VORA_INJECT_DERIVED(AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView>, tabShowing)

    void OnRegister() override;
};

extern template class AbstractCrossPromoPlacementMediator<CrossPromoPlacementView>;
extern template class AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView>;

}  // namespace vora
