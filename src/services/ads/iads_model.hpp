#pragma once
// The rules that decide whether a placement may show, and the request itself.
#include "services/ads/ad_placement.hpp"

namespace vora {

/// Asks the ad provider for placements under the configured rules.
class IAdsModel {
public:
    virtual ~IAdsModel() = default;
    /// Starts listening and sets the limits in force; run once by the ads module.
    virtual void Init() = 0;
    /// Whether the placement may show now; with `ignoreFill` the provider's readiness is not asked.
    virtual bool CanShow(AdPlacement placement, bool ignoreFill = false) = 0;
    /// Shows the placement when it may; true when showing started (AdShownSignal was sent and
    /// AdCompleteSignal follows).
    virtual bool TryShowAd(AdPlacement placement) = 0;
    /// Shows or hides the banner as the rules say.
    virtual void HandleBanner() = 0;
    virtual bool IsBannerShown() = 0;
};

}  // namespace vora
