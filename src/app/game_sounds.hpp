#pragma once
// The views' sound seams (button clicks, puzzle, currency, result window) played through the audio
// feature: clips and volumes from the clip configuration, effects through the player model and its
// mixer group (so the effects switch silences them), puzzle sounds through the throttled
// controller, and the haptics that go with them through the haptics model and its switch.
#include "economy/result/result_sounds.hpp"
#include "economy/spin/spin_sounds.hpp"
#include "framework/views/button_feedback.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "ui/tabs/icurrency_sounds.hpp"

namespace vora {

class AudioClipsConfig;
class AudioController;
class AudioPlayerModel;
class HapticsModel;

/// Plays the seams' sounds; a missing part plays nothing.
class GameSounds final : public IButtonFeedback,
                         public IPuzzleSounds,
                         public ICurrencySounds,
                         public IResultSounds,
                         public ISpinSounds {
public:
    AudioPlayerModel* audioPlayerModel = nullptr;
    AudioClipsConfig* audioClipsConfig = nullptr;
    AudioController* audioController = nullptr;
    /// None: no haptics.
    HapticsModel* hapticsModel = nullptr;

    void PlayClickSound() override;
    void TriggerHaptic() override;
    void PlayDeniedSound() override;

    void PlayRotateSund() override;
    void PlayStarSound() override;
    void PlayDestinationSound() override;
    void ToggleConflictSound(bool on) override;
    void PlayWinSound() override;
    void PlayWifiSound() override;

    void PlayCurrencySpent() override;
    void PlayCurrencyGainBig() override;

    void PlayWinScreen() override;
    void PlayCurrencyGainSmall() override;
    void PlayResultStar(int index) override;

    void PlaySpinTick() override;

private:
    template <class Member>
    void PlayClip(Member member);
};

}  // namespace vora
