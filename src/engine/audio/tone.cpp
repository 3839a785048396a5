/*
 * Renders one note sample by sample. Pitch comes from the sweep and then vibrato, and drives one
 * or two oscillators whose output passes through the optional filters, then gain and envelope.
 * Oscillators and filters carry state between samples, so the loop must run in order.
 */
#include "engine/audio/tone.hpp"

#include <cmath>
#include <numbers>

#include "engine/audio/filters.hpp"

namespace vora {

SampleBuffer RenderTone(const Tone& tone, int sampleRate) {
    SampleBuffer out = SampleBuffer::OfSeconds(sampleRate, tone.envelope.Length(tone.gate));
    // The fallback is the length of the whole buffer, not the gate.
    const double sweepSeconds = tone.sweepSeconds > 0.0 ? tone.sweepSeconds : out.Duration();
    const PitchSweep sweep{tone.hz, tone.endHz > 0.0 ? tone.endHz : tone.hz, sweepSeconds};
    // There are 1200 cents to an octave, so 12 cents is a factor of about 1.007.
    const double detune = std::pow(2.0, tone.detuneCents / 1200.0);
    Oscillator main(tone.waveform, sampleRate, tone.noiseSeed);
    Oscillator second(tone.waveform, sampleRate, tone.noiseSeed ^ 0x5bd1e995u);
    // The second oscillator starts out of phase so the two do not sum to a spike.
    second.Reset(0.37);
    // A filter that is off still needs a cutoff to be constructed; the loop then skips it.
    LowPassFilter lowPass(tone.lowPassHz > 0.0 ? tone.lowPassHz : sampleRate * 0.49, sampleRate);
    HighPassFilter highPass(tone.highPassHz > 0.0 ? tone.highPassHz : 1.0, sampleRate);
    const bool twin = tone.detuneCents != 0.0;
    for (size_t i = 0; i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double hz = sweep.At(t);
        if (tone.vibratoHz > 0.0)
            hz *= std::pow(
                2.0, tone.vibratoCents / 1200.0 * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * t));
        float x = main.Next(hz);
        // Averaging keeps the pair within the range of a single oscillator.
        if (twin) x = 0.5f * (x + second.Next(hz * detune));
        if (tone.lowPassHz > 0.0) x = lowPass.Process(x);
        if (tone.highPassHz > 0.0) x = highPass.Process(x);
        out[i] = x * tone.gain * tone.envelope.Level(t, tone.gate);
    }
    return out;
}

}  // namespace vora
