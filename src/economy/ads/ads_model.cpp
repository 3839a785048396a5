/*
 * Decides whether an advertisement may show now, starts it through the provider and passes its
 * start and end on as signals. Init must run first: it loads the limits and subscribes to the
 * provider, the removal of ads and loaded levels. Level counts and the time of the last
 * interstitial feed CanShow, while the safeguard keeps an interstitial from starting over or right
 * after another full-screen ad.
 */
#include "economy/ads/ads_model.hpp"

#include "engine/runtime/engine.hpp"

namespace vora {

// While an ad counts as showing, the answer is no until kStuckAdSeconds have passed, so an end
// that is never reported cannot block ads for good.
bool AdPlayingSafeguard::CanShowAd(double now) const {
    if (isShowing) return now - adShowTime >= kStuckAdSeconds;
    return now - adCompleteTime >= kGapAfterAdSeconds;
}

void AdPlayingSafeguard::AdShown(double now) {
    isShowing = true;
    adShowTime = now;
}

void AdPlayingSafeguard::AdComplete(double now) {
    isShowing = false;
    adCompleteTime = now;
}

// A supplied clock goes before the engine's; with neither, time stands at 0.
double AdsModel::Now() const {
    if (now_) return now_();
    Engine* engine = Engine::Current();
    return engine ? engine->Loop().Time().unscaledTime : 0.0;
}

void AdsModel::SetLimits(bool isNew) {
    levelsBeforeAd_ = isNew ? adsConfig->levelsBeforeFirstAd : adsConfig->levelsBetweenAds;
    timeBeforeAd_ = isNew ? adsConfig->timeBeforeFirstAd : adsConfig->timeBetweenAds;
    timeBeforeBanner_ = adsConfig->timeBeforeBanner;
    levelBeforeBanner_ = adsConfig->levelBeforeBanner;
}

void AdsModel::Init() {
    // Dropping the old listeners first keeps a second Init from counting levels twice.
    listeners_.Clear();
    // Read before the flag is cleared: a missing key counts as new, so only the first start gets
    // the limits for a first ad.
    SetLimits(store->GetInt(kIsNewKey, 1) > 0);
    store->SetInt(kIsNewKey, 0);
    listeners_ += adsRemoved->AddListener([this] {
        if (provider->IsBannerShown()) provider->HideBanner();
    });
    listeners_ +=
        provider->OnAdComplete().AddListener([this](const AdResultData& data) { OnProviderComplete(data); });
    listeners_ += provider->BannerShown().AddListener([this] { OnBannerShown(); });
    listeners_ += gameplayLoaded->AddListener([this](Tuple<int, int> level) { OnGameplayLoaded(level); });
}

void AdsModel::OnGameplayLoaded(Tuple<int, int> level) {
    // Loading the same level again in a row is not counted; levels A, A, B add two.
    if (level == currentLevel_) return;
    ++numLevelsSinceLastAd_;
    ++numTotalLevels_;
    currentLevel_ = level;
}

bool AdsModel::CanShow(AdPlacement placement, bool ignoreFill) {
    if (!adsConfig->IsPlacementEnabled(placement)) return false;
    const double now = Now();
    switch (AdPlacementExtensions::Type(placement)) {
        case AdType::Banner:
            if (AdsRemoved()) return false;
            if (now < timeBeforeBanner_ || numTotalLevels_ < levelBeforeBanner_) return false;
            break;
        // Rewarded ads ignore both the removal of ads and the limits.
        case AdType::Rewarded:
            break;
        case AdType::Interstitial:
            if (AdsRemoved()) return false;
            if (numLevelsSinceLastAd_ < levelsBeforeAd_) return false;
            if (now - lastAdTime_ < timeBeforeAd_) return false;
            if (!safeguard_.CanShowAd(now)) return false;
            break;
    }
    // With ignoreFill only the rules decide, without asking the provider.
    return ignoreFill || provider->IsAdReady(placement);
}

bool AdsModel::TryShowAd(AdPlacement placement) {
    if (!CanShow(placement)) return false;
    const bool started = provider->TryShowAd(placement);
    // Banners leave here, before the counters, safeguard and signal; OnBannerShown announces them.
    if (placement == AdPlacement::Banner) return started;
    if (!started) return false;
    const double now = Now();
    if (AdPlacementExtensions::IsInterstitial(placement)) {
        numLevelsSinceLastAd_ = 0;
        lastAdTime_ = now;
        // From now on the limits between ads apply, even in the first session.
        SetLimits(false);
    }
    // Rewarded ads are recorded too, so an interstitial cannot follow at once.
    safeguard_.AdShown(now);
    adShown->Dispatch(AdShowData{placement, provider->ProviderID()});
    return true;
}

void AdsModel::OnProviderComplete(const AdResultData& data) {
    // Recorded before the signal, so listeners already see the gap in force.
    safeguard_.AdComplete(Now());
    adComplete->Dispatch(data);
}

void AdsModel::OnBannerShown() {
    adShown->Dispatch(AdShowData{AdPlacement::Banner, provider->ProviderID()});
    // A banner has no end of its own, so it is reported finished at once, without touching the
    // safeguard.
    adComplete->Dispatch(AdResultData(AdPlacement::Banner, AdResult::Finished, provider->ProviderID()));
}

// A banner already up is hidden only for removed ads or a disabled placement; the time and level
// limits matter just for showing it.
void AdsModel::HandleBanner() {
    const bool shown = provider->IsBannerShown();
    if (shown && (AdsRemoved() || !adsConfig->IsPlacementEnabled(AdPlacement::Banner))) {
        provider->HideBanner();
    } else if (!shown && !AdsRemoved() && CanShow(AdPlacement::Banner)) {
        TryShowAd(AdPlacement::Banner);
    }
}

bool AdsModel::IsBannerShown() {
    return provider->IsBannerShown();
}

}  // namespace vora
