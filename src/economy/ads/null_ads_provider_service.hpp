#pragma once
// The provider the game binds: shows nothing and reports every placement it is asked for as
// finished at the end of the frame, so a rewarded placement pays without a wait.
#include <memory>

#include "services/ads/iads_provider_service.hpp"

namespace vora {

class NullAdsProviderService final : public IAdsProviderService {
public:
    NullAdsProviderService();
    ~NullAdsProviderService() override;

    Event<AdResultData>& OnAdComplete() override { return onAdComplete_; }
    Event<>& BannerShown() override { return bannerShown_; }
    void Init() override {}
    bool IsAdReady(AdPlacement) override { return true; }
    /// Logs "[Ads] Fake ad shown. Placement: {0}.", marks a banner shown and completes the placement
    /// with Finished at the end of this frame (at once when no frame runs).
    bool TryShowAd(AdPlacement placement) override;
    bool IsBannerShown() override { return bannerShownMark_; }
    void HideBanner() override { bannerShownMark_ = false; }
    std::string ProviderID() override { return "null"; }

private:
    Event<AdResultData> onAdComplete_{"NullAdsProviderService::OnAdComplete"};
    Event<> bannerShown_{"NullAdsProviderService::BannerShown"};
    bool bannerShownMark_ = false;
    /// Lets completions scheduled for the end of the frame see that the provider is gone.
    std::shared_ptr<const bool> alive_;
};

}  // namespace vora
