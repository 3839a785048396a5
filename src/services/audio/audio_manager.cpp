/*
 * Maps the two switches to one of four named snapshots and moves the engine's mixer to it over
 * transitionDuration seconds.
 */
#include "services/audio/audio_manager.hpp"

#include "engine/audio/audio_system.hpp"

namespace vora {

const std::string& AudioManager::SnapshotOf(bool sfxEnabled, bool musicEnabled) const {
    if (sfxEnabled) return musicEnabled ? both : sfx;
    return musicEnabled ? music : none;
}

void AudioManager::Apply(bool sfxEnabled, bool musicEnabled) {
    system_.Mixer().TransitionTo(SnapshotOf(sfxEnabled, musicEnabled), transitionDuration);
}

}  // namespace vora
