#pragma once
// The signals of advertisements, single instances bound by the ads module.
#include "framework/core/vora_signal.hpp"
#include "services/ads/ad_placement.hpp"

namespace vora {

/// An advertisement started (placement, provider). Caused by IAdsModel::TryShowAd when the provider
/// starts showing, in the frame of the request; for a banner, when the provider reports it shown.
/// The audio mutes the music for interstitial and rewarded placements.
class AdShownSignal : public VoraSignal<AdShowData> {};
/// An advertisement ended (placement, result, provider). Caused by the provider's completion; the
/// null provider completes at the end of the frame of the request. Requesters of rewarded
/// placements listen to it and ignore other placements' completions; the audio restores the music
/// and the loader hides.
class AdCompleteSignal : public VoraSignal<AdResultData> {};
/// Advertisements were removed (no payload); a shown banner hides.
class AdsRemovedSignal : public VoraSignal<> {};
/// A level load decided on the banner (true while a banner shows). Caused by ConfigureBannerCommand
/// on LoadingGameplaySignal.
class BannerConfiguredSignal : public VoraSignal<bool> {};

}  // namespace vora
