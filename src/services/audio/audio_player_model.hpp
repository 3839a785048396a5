#pragma once
// Plays interface sounds and the music. Effects go to pooled sources of the engine's audio system,
// which hands each back once its clip has played (its length plus the delay, on game time); the
// music has a voice of its own. Clips are named sounds of the game's sound set.
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/di/injector.hpp"
#include "services/audio/audio_clip_data.hpp"

namespace vora {

class AudioManager;
class SoundSet;

/// The player of effects and music.
class AudioPlayerModel {
public:
    AudioManager* audioManager = nullptr;
    /// Where clip names are found.
    SoundSet* soundSet = nullptr;
    VORA_INJECT(audioManager, soundSet)

    /// Plays a clip once through the effects group; an invalid id for no clip.
    SourceId PlaySfx(const AudioClipPtr& clip, float volume = 1.0f, float delay = 0.0f);
    /// Plays the data's clip once at its volume.
    SourceId PlaySfx(const AudioClipData& data, float delay = 0.0f);
    /// Replaces the music with the clip, looping through the music group.
    void PlayMusic(const AudioClipPtr& clip, float volume = 1.0f);
    /// The clip of the sound set named `name` (nullptr, and a warning, for a name it lacks).
    AudioClipPtr Clip(std::string_view name) const;
};

}  // namespace vora
