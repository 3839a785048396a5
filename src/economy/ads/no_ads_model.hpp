#pragma once
// The ads-removed switch. The game ships with advertisements removed: interstitials and banners
// never show; rewarded placements still run (the null provider completes them at once).
namespace vora {

class NoAdsModel {
public:
    bool NoAds() const { return true; }
};

}  // namespace vora
