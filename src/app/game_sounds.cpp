/*
 * Plays the sounds and haptics that views ask for by forwarding each request to one of the audio
 * parts it points to. Simple effects take a clip from the configuration to the player model, while
 * most puzzle sounds go to the controller. The pointers are tested at every call, so parts may be
 * set late or left null.
 */
#include "app/game_sounds.hpp"

#include "engine/haptics/haptic_type.hpp"
#include "services/audio/audio_clips_config.hpp"
#include "services/audio/audio_controller.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/haptics_model.hpp"

namespace vora {

// Takes a pointer to a data member, so the clip is read from the configuration at the moment it is
// played.
template <class Member>
void GameSounds::PlayClip(Member member) {
    if (audioPlayerModel && audioClipsConfig) audioPlayerModel->PlaySfx(audioClipsConfig->*member);
}

void GameSounds::PlayClickSound() {
    PlayClip(&AudioClipsConfig::buttonClick);
}

void GameSounds::TriggerHaptic() {
    if (hapticsModel) hapticsModel->Trigger();
}

// Borrows the controller's conflict clip but plays it as a single effect, without touching the
// conflict sound's on/off state.
void GameSounds::PlayDeniedSound() {
    if (audioPlayerModel && audioController)
        audioPlayerModel->PlaySfx(audioPlayerModel->Clip(audioController->conflictClip));
}

void GameSounds::PlayRotateSund() {
    if (audioController) audioController->PlayRotateSund();
}

void GameSounds::PlayStarSound() {
    if (audioController) audioController->PlayStarSound();
}

void GameSounds::PlayDestinationSound() {
    if (audioController) audioController->PlayDestinationSound();
}

void GameSounds::ToggleConflictSound(bool on) {
    if (audioController) audioController->ToggleConflictSound(on);
}

void GameSounds::PlayWinSound() {
    if (audioController) audioController->PlayWinSound();
}

void GameSounds::PlayWifiSound() {
    if (audioController) audioController->PlayWifiSound();
}

void GameSounds::PlayCurrencySpent() {
    PlayClip(&AudioClipsConfig::currencySpent);
}

void GameSounds::PlayCurrencyGainBig() {
    PlayClip(&AudioClipsConfig::currencyGainBig);
}

void GameSounds::PlayWinScreen() {
    PlayClip(&AudioClipsConfig::winScreen);
}

void GameSounds::PlayCurrencyGainSmall() {
    PlayClip(&AudioClipsConfig::currencyGainSmall);
}

// An index for which the configuration has no clip plays nothing.
void GameSounds::PlayResultStar(int index) {
    if (!audioPlayerModel || !audioClipsConfig) return;
    if (const AudioClipData* clip = audioClipsConfig->GetResultStarClip(index))
        audioPlayerModel->PlaySfx(*clip);
}

// Sound and haptic are independent: without a player the light impact still fires.
void GameSounds::PlaySpinTick() {
    PlayClip(&AudioClipsConfig::spinTick);
    if (hapticsModel) hapticsModel->Trigger(HapticType::LightImpact);
}

}  // namespace vora
