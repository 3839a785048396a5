#pragma once
// The mixer the audio switches move: its four snapshots, its two groups and how long a move takes.
#include <string>

#include "engine/audio/audio_mixer.hpp"

namespace vora {

class AudioSystem;

/// The game's mixer set-up over the engine's audio system.
class AudioManager {
public:
    /// Plays through `system`, which must outlive this.
    explicit AudioManager(AudioSystem& system) : system_(system) {}

    /// Seconds a move between snapshots takes.
    float transitionDuration = 0.1f;
    // The snapshots of the switches (effects, music): on/on, on/off, off/on, off/off.
    std::string both{AudioMixer::kBoth};
    std::string sfx{AudioMixer::kSfx};
    std::string music{AudioMixer::kMusic};
    std::string none{AudioMixer::kNone};

    MixerGroup SfxGroup() const { return MixerGroup::Sfx; }
    MixerGroup MusicGroup() const { return MixerGroup::Music; }

    /// The snapshot of the switches.
    const std::string& SnapshotOf(bool sfxEnabled, bool musicEnabled) const;
    /// Moves the mixer to the snapshot of the switches over transitionDuration.
    void Apply(bool sfxEnabled, bool musicEnabled);

    AudioSystem& System() { return system_; }

private:
    AudioSystem& system_;
};

}  // namespace vora
