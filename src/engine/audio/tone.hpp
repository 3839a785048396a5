#pragma once
// One synthesised note: oscillator, pitch sweep, vibrato, filters and envelope.
#include <cstdint>

#include "engine/audio/envelope.hpp"
#include "engine/audio/oscillator.hpp"
#include "engine/audio/sample_buffer.hpp"

namespace vora {

/// Everything that shapes one note.
struct Tone {
    Waveform waveform = Waveform::Sine;
    double hz = 440.0;
    double endHz = 0.0;         // 0: no sweep
    double sweepSeconds = 0.0;  // 0: sweep over the whole note
    double gate = 0.1;          // seconds held before the release
    Adsr envelope;
    float gain = 1.0f;
    double detuneCents = 0.0;  // a second oscillator this far above, for width
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double lowPassHz = 0.0;  // 0: off
    double highPassHz = 0.0;
    uint32_t noiseSeed = 0x9E3779B9u;
};

/// The note as a buffer of envelope.Length(gate) seconds.
SampleBuffer RenderTone(const Tone& tone, int sampleRate);

}  // namespace vora
