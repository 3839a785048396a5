/*
 * Turns puzzle events into a sound plus a haptic. Sounds with a list of clips go through Pick and
 * OneShot, while conflict, win and wireless go through Restart, which keeps one source per
 * Channel. Star, destination and wireless calls must first pass TakeLock, and a refused call gives
 * neither sound nor haptic.
 */
#include "services/audio/audio_controller.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/haptics/haptic_type.hpp"
#include "engine/runtime/engine.hpp"
#include "services/audio/audio_manager.hpp"
#include "services/audio/audio_player_model.hpp"
#include "services/audio/haptics_model.hpp"

namespace vora {

double AudioController::Now() const {
    if (gameTime) return gameTime();
    Engine* engine = Engine::Current();
    return engine ? engine->Loop().Time().time : 0.0;
}

// A play at 10.0 locks the kind until 10.2: a call at 10.1 is refused without extending the lock,
// and one at 10.3 plays. The initial -1.0 leaves a kind open at time 0.
bool AudioController::TakeLock(Channel& channel) const {
    const double now = Now();
    if (now < channel.lockedUntil) return false;
    channel.lockedUntil = now + kLockSeconds;
    return true;
}

const std::string& AudioController::Pick(const std::vector<std::string>& clips) {
    // Static, because the reference returned for an empty list must outlive the call.
    static const std::string kNone;
    if (clips.empty()) return kNone;
    // splitmix64
    std::uint64_t z = (draws_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return clips[static_cast<std::size_t>(z % clips.size())];
}

void AudioController::OneShot(const std::string& clip) {
    if (audioPlayerModel) audioPlayerModel->PlaySfx(audioPlayerModel->Clip(clip));
}

void AudioController::Restart(Channel& channel, const std::string& clip) {
    if (!audioPlayerModel || !audioPlayerModel->audioManager) return;
    // The dedicated source is taken on first use and kept.
    if (!channel.source.IsValid()) channel.source = audioPlayerModel->audioManager->System().AcquireSource();
    PlayOptions options;
    options.group = audioPlayerModel->audioManager->SfxGroup();
    channel.source.Play(audioPlayerModel->Clip(clip), options);
}

void AudioController::Haptic() {
    if (hapticsPlayer_) hapticsPlayer_->Trigger();
}

void AudioController::Haptic(HapticType type) {
    if (hapticsPlayer_) hapticsPlayer_->Trigger(type);
}

void AudioController::PlayRotateSund() {
    OneShot(Pick(rotationClips));
    Haptic(HapticType::LightImpact);
}

void AudioController::PlayStarSound() {
    if (!TakeLock(star_)) return;
    OneShot(Pick(starClips));
    Haptic();
}

void AudioController::PlayDestinationSound() {
    if (!TakeLock(destination_)) return;
    OneShot(Pick(destinationClips));
    Haptic();
}

void AudioController::ToggleConflictSound(bool on) {
    if (!on) {
        // OneShot drops its source id, so only a sound started by Restart can be stopped like
        // this.
        conflict_.source.Stop();
        return;
    }
    Restart(conflict_, conflictClip);
    Haptic(HapticType::Warning);
}

void AudioController::PlayWinSound() {
    Restart(win_, winClip);
    Haptic();
}

void AudioController::PlayWifiSound() {
    if (!TakeLock(wireless_)) return;
    Restart(wireless_, wirelessClip);
    Haptic();
}

}  // namespace vora
