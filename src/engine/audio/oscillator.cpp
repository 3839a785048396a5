/*
 * Produces one sample per Next call from a phase that wraps at 1 and advances by frequency over
 * sample rate, so the pitch can change between samples without breaking the wave. PolyBlep smooths
 * the jumps of square and saw to reduce aliasing.
 */
#include "engine/audio/oscillator.hpp"

#include <cmath>
#include <numbers>

namespace vora {
namespace {

// Correction near a unit step of a naive waveform; t is the phase, dt the phase step.
double PolyBlep(double t, double dt) {
    // At t = 0 this gives -1, pulling the square's +1 to 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, uint32_t noiseSeed)
    : waveform_(waveform), sampleRate_(sampleRate), noise_(noiseSeed == 0 ? 1u : noiseSeed) {}

float Oscillator::Next(double hz) {
    const double dt = std::fabs(hz) / sampleRate_;
    const double t = phase_;
    double value = 0.0;
    switch (waveform_) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Waveform::Square:
            // The wave rises at phase 0 and falls at 0.5, hence the second correction, half a
            // cycle away and subtracted.
            value = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
            break;
        case Waveform::Triangle:
            value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
            break;
        case Waveform::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Waveform::Noise:
            // Zero would stay zero through these shifts, which is why the constructor replaces a
            // zero seed.
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
            value = static_cast<double>(noise_) / 2147483648.0 - 1.0;
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

double PitchSweep::At(double t) const {
    if (fromHz == toHz || t <= 0.0) return fromHz;
    if (t >= seconds || fromHz <= 0.0 || toHz <= 0.0) return toHz;
    // Equal times give equal ratios: halfway from 200 to 800 Hz is 400, not 500.
    return fromHz * std::pow(toHz / fromHz, t / seconds);
}

}  // namespace vora
