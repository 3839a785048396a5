#pragma once
// The signals of the pack economy; bound as single instances by LevelPackEconomyModule.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Unlock a pack for its price (the pack id). Caused by the locked window's currency button;
/// TryUnlockLevelPackCurrencyCommand spends and unlocks in one durable step, or opens the
/// not-enough-currency window (ShowNoCurrencyWindowSignal inside this dispatch).
class TryUnlockLevelPackCurrencySignal : public VoraSignal<int> {};
/// Unlock a pack through the rewarded placement LevelPack (the pack id). Caused by the locked
/// window's placement button; TryUnlockLevelPackAdCommand requests the placement and unlocks on its
/// finished completion (AdCompleteSignal, at the end of the frame with the null provider).
class TryUnlockLevelPackAdSignal : public VoraSignal<int> {};
/// Open the reward window of a finished pack (the pack id). Caused by the gameplay flow's
/// pack-reward hook, 0.5 s after the pack list showed; ShowLevelPackRewardCommand opens the window.
class ShowLevelPackRewardSignal : public VoraSignal<int> {};
/// Pay a finished pack's reward (the pack id). Caused by the reward window when the reward is
/// revealed, and again by its double button after a finished DoubleGift placement;
/// ClaimLevelPackRewardCommand pays the claim, then the double, each once a pack.
class ClaimLevelPackRewardSignal : public VoraSignal<int> {};

}  // namespace vora
