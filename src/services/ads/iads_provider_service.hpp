#pragma once
// The ad network behind the ads model. The game binds the null provider; a real network would
// take its place behind this interface.
#include <string>

#include "engine/core/event.hpp"
#include "services/ads/ad_placement.hpp"

namespace vora {

class IAdsProviderService {
public:
    virtual ~IAdsProviderService() = default;
    /// Raised when an advertisement the provider showed has ended.
    virtual Event<AdResultData>& OnAdComplete() = 0;
    /// Raised when the provider has shown the banner.
    virtual Event<>& BannerShown() = 0;
    virtual void Init() = 0;
    virtual bool IsAdReady(AdPlacement placement) = 0;
    /// True when showing started.
    virtual bool TryShowAd(AdPlacement placement) = 0;
    virtual bool IsBannerShown() = 0;
    virtual void HideBanner() = 0;
    virtual std::string ProviderID() = 0;
};

}  // namespace vora
