#pragma once
// Band-limited enough oscillators for soft game sounds, fully deterministic.
#include <cstdint>

namespace vora {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// A phase-accumulating oscillator; square and saw are smoothed at their steps (polyBLEP)
/// so high notes do not alias into harsh tones. Noise is a fixed-seed xorshift sequence.
class Oscillator {
public:
    Oscillator(Waveform waveform, int sampleRate, uint32_t noiseSeed = 0x9E3779B9u);

    /// Next sample (-1..1) at this frequency; the frequency may change every sample.
    float Next(double hz);
    /// Restarts at phase 0..1.
    void Reset(double phase = 0.0) { phase_ = phase; }

private:
    Waveform waveform_;
    double sampleRate_;
    double phase_ = 0.0;
    uint32_t noise_;
};

/// A frequency moving exponentially from `fromHz` to `toHz` over `seconds`, then holding.
struct PitchSweep {
    double fromHz = 440.0;
    double toHz = 440.0;
    double seconds = 0.0;

    double At(double t) const;
};

}  // namespace vora
