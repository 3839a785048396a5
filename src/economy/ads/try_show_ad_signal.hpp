#pragma once
#include "framework/core/vora_signal.hpp"
#include "services/ads/ad_placement.hpp"

namespace vora {

/// Asks for an interstitial placement (where it would show). Caused by a level chosen from the level
/// list and by the result window's continue and restart buttons (AdPlacement::Level) in the frame of
/// the press, just before their ContinueGameplaySignal or RestartGameplaySignal, and by the
/// application regaining focus (AdPlacement::Focus). TryShowAdCommand decides and shows.
class TryShowAdSignal : public VoraSignal<AdPlacement> {};

}  // namespace vora
