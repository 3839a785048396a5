#pragma once
// SEAM: the ad placements feature binds this signal to its command; until then a dispatch reaches
// no command and shows nothing, which is what the ads-removed game does for interstitials anyway.
#include "economy/result/ad_placement.hpp"
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Asks for an interstitial placement (where it would show). Caused by the result window's continue
/// and restart buttons (AdPlacement::Level) in the frame of the press, just before their
/// ContinueGameplaySignal or RestartGameplaySignal; no command is bound to it yet.
class TryShowAdSignal : public VoraSignal<AdPlacement> {};

}  // namespace vora
