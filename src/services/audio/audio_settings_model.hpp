#pragma once
// The sound switches and the mixer: every change is saved and applied to the mixer at once; a
// temporary change (music off while an advertisement plays) is applied without saving.
#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_switch.hpp"

namespace vora {

/// The player's sound settings.
class AudioSettingsModel {
public:
    /// The switches live in `store`, which must outlive the model.
    explicit AudioSettingsModel(PreferencesStore& store) : audioSwitch(store) {}

    AudioManager* audioManager = nullptr;
    VORA_INJECT(audioManager)

    /// After every change of what the mixer plays.
    Signal<> OnRefresh;

    /// The saved switches.
    bool SfxEnabled() const { return audioSwitch.sfxEnabled.Value(); }
    bool MusicEnabled() const { return audioSwitch.musicEnabled.Value(); }

    /// Applies the saved switches to the mixer and raises OnRefresh.
    void Init() { Refresh(); }
    void Refresh();

    void ToggleSfx() { SetSfx(!SfxEnabled()); }
    /// Saves the effects switch, then refreshes.
    void SetSfx(bool enabled);
    void ToggleMusic() { SetMusic(!MusicEnabled()); }
    /// With `save`: saves the music switch and refreshes. Without: applies `enabled` to the mixer
    /// and raises OnRefresh, leaving the saved switch as it is.
    void SetMusic(bool enabled, bool save = true);

private:
    void Apply(bool sfx, bool music);

    AudioSwitch audioSwitch;
};

}  // namespace vora
