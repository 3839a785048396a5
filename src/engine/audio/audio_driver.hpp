#pragma once
// Audio backends. The audio system keeps all bookkeeping (pool, timing, mixer) on
// game time and tells a driver only which voice starts, stops or changes gain, so
// every driver, the silent one included, behaves the same to game logic.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/driver_registry.hpp"

namespace vora {

/// What the audio device is asked for; a driver may open with other values.
struct AudioDeviceSettings {
    int sampleRate = 44100;
    int channels = 2;
    int bufferFrames = 1024;
};

/// One audio backend with a fixed set of numbered voices.
class AudioDriver {
public:
    virtual ~AudioDriver() = default;

    virtual std::string_view Name() const = 0;
    /// Opens the device; on failure returns false and says why in `error`, logging nothing.
    virtual bool Open(const AudioDeviceSettings& settings, std::string& error) = 0;
    virtual void Close() = 0;
    /// Makes voices 0..count-1 available; never shrinks.
    virtual void SetVoiceCount(int count) = 0;
    /// Starts the clip on the voice from its beginning, replacing what the voice played.
    virtual void Start(int voice, const AudioClipPtr& clip, float pitch, bool loop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    /// Gain 0..1 of a voice, applied at once.
    virtual void SetGain(int voice, float gain) = 0;
    /// True while the backend still renders the voice (diagnostics and tests).
    virtual bool IsRendering(int voice) const = 0;
};

using AudioDriverRegistry = DriverRegistry<AudioDriver>;

/// The audio drivers: "sdl" (the default) and "null".
const AudioDriverRegistry& AudioDrivers();

}  // namespace vora
