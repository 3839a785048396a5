#pragma once
// The game's sound effects on its synthesised sound set (app/game_sound_set): button clicks, tile turns,
// lit destinations and stars, conflicts, the win, the result window and currency. Until the
// audio feature brings its player model (volumes, mute switches, haptics), this is what the
// views' sound seams are bound to.
#include <string>

#include "app/game_sound_set.hpp"
#include "economy/result/result_sounds.hpp"
#include "framework/views/button_feedback.hpp"
#include "gameplay/views/puzzle_sounds.hpp"
#include "ui/tabs/icurrency_sounds.hpp"

namespace vora {

class AudioSystem;

/// Plays the sound set's clips as one-shot effects.
class GameSounds final : public IButtonFeedback,
                         public IPuzzleSounds,
                         public ICurrencySounds,
                         public IResultSounds {
public:
    /// Plays on `audio`, which must outlive this.
    explicit GameSounds(AudioSystem& audio) : audio_(audio) {}

    void PlayClickSound() override { Play("ButtonClick"); }
    void TriggerHaptic() override {}
    void PlayDeniedSound() override { Play("Conflict"); }

    void PlayRotateSund() override;
    void PlayStarSound() override;
    void PlayDestinationSound() override;
    void ToggleConflictSound(bool on) override;
    void PlayWinSound() override { Play("Win"); }
    void PlayWifiSound() override { Play("Wireless"); }

    void PlayCurrencySpent() override { Play("CurrencySpent"); }
    void PlayCurrencyGainBig() override { Play("CurrencyGainBig"); }

    void PlayWinScreen() override { Play("WinScreen"); }
    void PlayCurrencyGainSmall() override { Play("CurrencyGainSmall"); }
    void PlayResultStar(int index) override;

private:
    void Play(const std::string& name);

    AudioSystem& audio_;
    GameSoundSet sounds_;
    int rotation_ = 0;
    int destination_ = 0;
    int star_ = 0;
    bool conflict_ = false;
};

}  // namespace vora
