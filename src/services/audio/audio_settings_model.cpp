/*
 * Applies the switches to the mixer, then raises OnRefresh, whether the change was saved or
 * temporary.
 */
#include "services/audio/audio_settings_model.hpp"

namespace vora {

void AudioSettingsModel::Apply(bool sfx, bool music) {
    if (audioManager) audioManager->Apply(sfx, music);
    OnRefresh.Dispatch();
}

void AudioSettingsModel::Refresh() {
    Apply(SfxEnabled(), MusicEnabled());
}

void AudioSettingsModel::SetSfx(bool enabled) {
    audioSwitch.sfxEnabled.SetValue(enabled);
    Refresh();
}

void AudioSettingsModel::SetMusic(bool enabled, bool save) {
    if (!save) {
        // Lasts at most until the next Refresh, which puts the saved music switch back.
        Apply(SfxEnabled(), enabled);
        return;
    }
    audioSwitch.musicEnabled.SetValue(enabled);
    Refresh();
}

}  // namespace vora
