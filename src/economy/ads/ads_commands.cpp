/*
 * Forwards two gameplay moments to the ads model and signals what came of them.
 */
#include "economy/ads/ads_commands.hpp"

#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/level_packs_model.hpp"

namespace vora {

void TryShowAdCommand::Execute() {
    if (placement == AdPlacement::Level && levelPacksModel) {
        const Tuple<int, int> level = VoraApi::currentLevel;
        // A negative first value skips the pack checks.
        if (level.first() >= 0 && levelPacksModel->IsLevelLastInPack(level.first(), level.second()) &&
            !levelPacksModel->IsRewardClaimed(level.first()))
            return;
    }
    if (placement == AdPlacement::Focus && crossPromoModel && crossPromoModel->TryShowInterstitial()) return;
    if (adsModel->TryShowAd(placement)) showAsyncLoader->Dispatch();
}

void ConfigureBannerCommand::Execute() {
    // The banner is settled first, so the signal carries the state this call left.
    adsModel->HandleBanner();
    bannerConfigured->Dispatch(adsModel->IsBannerShown());
}

}  // namespace vora
