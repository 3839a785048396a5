#pragma once
// Whether a placement may show and the request to the provider. Interstitials wait for a number
// of levels and seconds since the last one (the first-ad gaps in the install's first run, the
// between-ads gaps after the first interstitial or from the second run on) and for the safeguard;
// banners wait for their own start; rewarded placements only need to be enabled. Counters and
// times live for the run; only "Ads.IsNew" is stored.
#include <functional>

#include "economy/ads/ads_config.hpp"
#include "economy/ads/no_ads_model.hpp"
#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/frame_loop.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "services/ads/iads_provider_service.hpp"

namespace vora {

/// Keeps a stuck or just-ended advertisement from being followed at once by another.
struct AdPlayingSafeguard {
    static constexpr double kStuckAdSeconds = 300.0;
    static constexpr double kGapAfterAdSeconds = 10.0;

    double adShowTime = 0.0;
    double adCompleteTime = -kGapAfterAdSeconds;
    bool isShowing = false;

    /// While one shows: only once it has shown for 300 s; otherwise 10 s after the last ended.
    bool CanShowAd(double now) const;
    void AdShown(double now);
    void AdComplete(double now);
};

class AdsModel : public IAdsModel {
public:
    static constexpr const char* kIsNewKey = "Ads.IsNew";

    AdsConfig* adsConfig = nullptr;
    IAdsProviderService* provider = nullptr;
    NoAdsModel* noAdsModel = nullptr;
    PreferencesStore* store = nullptr;
    AdShownSignal* adShown = nullptr;
    AdCompleteSignal* adComplete = nullptr;
    AdsRemovedSignal* adsRemoved = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    VORA_INJECT(adsConfig, provider, noAdsModel, store, adShown, adComplete, adsRemoved, gameplayLoaded)

    void Init() override;
    bool CanShow(AdPlacement placement, bool ignoreFill = false) override;
    bool TryShowAd(AdPlacement placement) override;
    void HandleBanner() override;
    bool IsBannerShown() override;

    /// Seconds since the process started; the frame loop's real time unless a test sets a source.
    void SetTimeSource(std::function<double()> now) { now_ = std::move(now); }

    // The limits in force and the run's counters, for tests and the debug dump.
    int LevelsBeforeAd() const { return levelsBeforeAd_; }
    double TimeBeforeAd() const { return timeBeforeAd_; }
    int NumLevelsSinceLastAd() const { return numLevelsSinceLastAd_; }
    int NumTotalLevels() const { return numTotalLevels_; }
    const AdPlayingSafeguard& Safeguard() const { return safeguard_; }

private:
    double Now() const;
    void SetLimits(bool isNew);
    void OnGameplayLoaded(Tuple<int, int> level);
    void OnProviderComplete(const AdResultData& data);
    void OnBannerShown();
    bool AdsRemoved() const { return noAdsModel && noAdsModel->NoAds(); }

    std::function<double()> now_;
    Tuple<int, int> currentLevel_{-1, -1};
    int levelsBeforeAd_ = 0;
    double timeBeforeAd_ = 0.0;
    double timeBeforeBanner_ = 0.0;
    int levelBeforeBanner_ = 0;
    int numLevelsSinceLastAd_ = 0;
    int numTotalLevels_ = 0;
    double lastAdTime_ = 0.0;
    AdPlayingSafeguard safeguard_;
    ConnectionGroup listeners_;
};

}  // namespace vora
