/*
 * Lets the audio commands follow advertisements and tabs through one shared AudioCommandState,
 * since what one command notes there decides what a later one does.
 */
#include "services/audio/audio_commands.hpp"

#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/audio_settings_model.hpp"

namespace vora {

void MuteMusicCommand::Execute() {
    if (AdPlacementExtensions::IsBanner(showData.placement)) return;
    state->adMuted = true;
    audioSettingsModel->SetMusic(false, false);
}

void RestoreMusicCommand::Execute() {
    // The flag stays set once raised, so each later completion simply applies the saved switch
    // again, without writing it.
    if (!state->adMuted) return;
    audioSettingsModel->SetMusic(audioSettingsModel->MusicEnabled(), false);
}

void PlayTabChangeSfxCommand::Execute() {
    if (!state->tabShown) {
        state->tabShown = true;
        return;
    }
    audioPlayerModel->PlaySfx(audioClipsConfig->tabChange);
}

}  // namespace vora
