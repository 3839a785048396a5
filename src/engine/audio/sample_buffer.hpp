#pragma once
// A mono float signal being synthesised, with the mixing and level tools clips need.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace vora {

/// Decibels relative to full scale as a linear gain.
float DecibelsToGain(float decibels);

/// Mono float samples at a fixed rate.
class SampleBuffer {
public:
    SampleBuffer(int sampleRate, size_t frames);
    /// A silent buffer of round(seconds * rate) frames.
    static SampleBuffer OfSeconds(int sampleRate, double seconds);

    int SampleRate() const { return sampleRate_; }
    size_t Size() const { return samples_.size(); }
    double Duration() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    const std::vector<float>& Samples() const { return samples_; }

    /// Adds `other` scaled by `gain` from `atSeconds` on. Past the end it is cut off, or
    /// with `wrap` continued from the start (seamless loops). Rates must match.
    void MixIn(const SampleBuffer& other, double atSeconds, float gain = 1.0f, bool wrap = false);
    void Scale(float gain);
    float Peak() const;
    /// Scales so the peak is `peak` (linear); a silent buffer stays silent.
    void NormalizePeak(float peak);
    /// Raised-cosine fades over the first or last `seconds`; the outermost sample becomes 0.
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    /// Removes the mean so a loop has no offset to click on.
    void RemoveDc();

    /// The samples as a mono clip (clamped to -1..1).
    AudioClipPtr ToClip(std::string name, SampleFormat format = SampleFormat::Int16) const;

private:
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace vora
