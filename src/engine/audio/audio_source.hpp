#pragma once
// Naming and configuring a pooled audio source.
#include <cstdint>

#include "engine/audio/audio_mixer.hpp"

namespace vora {

/// Names one use of a pooled source; goes stale once the source is handed back.
struct SourceId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no source

    bool IsValid() const { return generation != 0; }
    bool operator==(const SourceId&) const = default;
};

/// How a clip is played on a source.
struct PlayOptions {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate, 0.25..4; the clip lasts duration / pitch
    bool loop = false;
    MixerGroup group = MixerGroup::Sfx;
    double delay = 0.0;  // seconds of game time before the clip starts
};

}  // namespace vora
