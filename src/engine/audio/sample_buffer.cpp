/*
 * Builds a mono signal in floats and turns it into a clip at the end. Mixing adds onto what is
 * there with no limit on the level, so sums may pass 1 until ToClip clamps them. NormalizePeak can
 * bring the level down first, measuring with Peak and applying Scale. Edits happen in place, so
 * their order affects the result.
 */
#include "engine/audio/sample_buffer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/error.hpp"

namespace vora {

float DecibelsToGain(float decibels) {
    // Amplitude decibels: 0 gives 1, -20 gives 0.1 and -6 about 0.5.
    return std::pow(10.0f, decibels / 20.0f);
}

SampleBuffer::SampleBuffer(int sampleRate, size_t frames) : sampleRate_(sampleRate), samples_(frames, 0.0f) {
    if (sampleRate <= 0) throw ArgumentError("[Audio] Sample rate must be positive");
}

SampleBuffer SampleBuffer::OfSeconds(int sampleRate, double seconds) {
    // A negative length becomes zero frames here, before the cast to an unsigned size.
    const double frames = std::max(0.0, std::round(seconds * sampleRate));
    return SampleBuffer(sampleRate, static_cast<size_t>(frames));
}

void SampleBuffer::MixIn(const SampleBuffer& other, double atSeconds, float gain, bool wrap) {
    if (other.sampleRate_ != sampleRate_)
        throw ArgumentError("[Audio] Cannot mix buffers of different rates");
    if (samples_.empty()) return;
    const auto n = static_cast<long long>(samples_.size());
    long long start = std::llround(atSeconds * sampleRate_);
    // The remainder of a negative start is negative, so n is added and the remainder taken again:
    // with n = 100, -30 becomes 70.
    if (wrap) start = ((start % n) + n) % n;
    // Without wrap, frames before the start are skipped and the first one past the end stops the
    // loop. With wrap, a source longer than this buffer folds over itself.
    for (size_t i = 0; i < other.samples_.size(); ++i) {
        long long at = start + static_cast<long long>(i);
        if (wrap)
            at %= n;
        else if (at < 0)
            continue;
        else if (at >= n)
            break;
        samples_[static_cast<size_t>(at)] += other.samples_[i] * gain;
    }
}

void SampleBuffer::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

void SampleBuffer::NormalizePeak(float peak) {
    const float current = Peak();
    // The test keeps a silent buffer from dividing by zero.
    if (current > 0.0f) Scale(peak / current);
}

void SampleBuffer::FadeIn(double seconds) {
    // A fade longer than the buffer is cut to its length.
    const size_t n = std::min(samples_.size(), static_cast<size_t>(std::max(0.0, seconds * sampleRate_)));
    for (size_t i = 0; i < n; ++i) {
        // x stays below 1, so full gain falls on the first sample after the fade. With n = 4 the
        // gains are 0, 0.146, 0.5 and 0.854.
        const double x = static_cast<double>(i) / static_cast<double>(n);
        samples_[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

void SampleBuffer::FadeOut(double seconds) {
    const size_t n = std::min(samples_.size(), static_cast<size_t>(std::max(0.0, seconds * sampleRate_)));
    const size_t size = samples_.size();
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        // The same curve counted back from the last sample, which gets gain 0.
        samples_[size - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

void SampleBuffer::RemoveDc() {
    if (samples_.empty()) return;
    double sum = 0.0;
    for (float s : samples_) sum += s;
    const auto mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
    for (float& s : samples_) s -= mean;
}

AudioClipPtr SampleBuffer::ToClip(std::string name, SampleFormat format) const {
    if (format == SampleFormat::Float32) {
        std::vector<float> out(samples_.size());
        std::transform(samples_.begin(), samples_.end(), out.begin(),
                       [](float s) { return std::clamp(s, -1.0f, 1.0f); });
        return std::make_shared<const AudioClip>(std::move(name), sampleRate_, 1, std::move(out));
    }
    std::vector<int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        // Clamping first keeps the product within int16_t: -1 maps to -32767 and 1 to 32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<const AudioClip>(std::move(name), sampleRate_, 1, std::move(out));
}

}  // namespace vora
