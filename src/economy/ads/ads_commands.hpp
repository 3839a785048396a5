#pragma once
// The commands of the ads feature.
#include "economy/ads/try_show_ad_signal.hpp"
#include "economy/cross_promo/cross_promo_model.hpp"
#include "engine/di/injector.hpp"
#include "framework/core/vora_command.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "ui/loader/async_loader_signals.hpp"

namespace vora {

/// On TryShowAdSignal: shows an interstitial where the rules allow, with the loader over the screen
/// until the advertisement ends (AdCompleteSignal hides it). A Level placement is skipped on the last
/// level of a pack whose reward is still to claim (the pack's reward sequence follows). The Focus
/// placement first offers the cross promotion's interstitial; only when that does not show is the
/// advertisement asked for.
class TryShowAdCommand : public VoraCommand {
public:
    AdPlacement placement = AdPlacement::Level;
    IAdsModel* adsModel = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    ShowAsyncLoaderSignal* showAsyncLoader = nullptr;
    /// None in a context without the cross promotion.
    CrossPromoModel* crossPromoModel = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        visitor(placement, adsModel, levelPacksModel, showAsyncLoader);
        Injector* injector = nullptr;
        visitor(injector);
        crossPromoModel = injector ? injector->TryGet<CrossPromoModel>() : nullptr;
    }

    void Execute() override;
};

/// On LoadingGameplaySignal: shows or hides the banner, then reports it (BannerConfiguredSignal).
class ConfigureBannerCommand : public VoraCommand {
public:
    IAdsModel* adsModel = nullptr;
    BannerConfiguredSignal* bannerConfigured = nullptr;
    VORA_INJECT(adsModel, bannerConfigured)

    void Execute() override;
};

}  // namespace vora
