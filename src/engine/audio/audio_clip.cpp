/*
 * Stores PCM samples in one of two vectors, and format_ records which one the constructor filled
 * so that the readers pick the right one. Both constructors move the samples in first and check
 * them afterwards, so a bad clip throws before a caller can hold it. The readers lean on that
 * check: their frame arithmetic assumes one or two channels and whole frames.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/error.hpp"

namespace vora {
namespace {

// Increments atomically, so clips built on different threads still get distinct numbers; the first
// is 1.
uint64_t NextSerial() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      format_(SampleFormat::Int16),
      int16_(std::move(samples)),
      serial_(NextSerial()) {
    Validate(int16_.size());
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      format_(SampleFormat::Float32),
      float_(std::move(samples)),
      serial_(NextSerial()) {
    Validate(float_.size());
    if (!std::all_of(float_.begin(), float_.end(), [](float s) { return std::isfinite(s); }))
        throw ArgumentError("[Audio] Clip \"" + name_ + "\" has non-finite samples");
}

void AudioClip::Validate(size_t sampleCount) const {
    if (sampleRate_ < 8000 || sampleRate_ > 192000)
        throw ArgumentError("[Audio] Clip \"" + name_ + "\" has an unsupported sample rate " +
                            std::to_string(sampleRate_));
    // Must come before the frame check, which would divide by zero for a clip with no channels.
    if (channels_ != 1 && channels_ != 2)
        throw ArgumentError("[Audio] Clip \"" + name_ + "\" must be mono or stereo");
    if (sampleCount % static_cast<size_t>(channels_) != 0)
        throw ArgumentError("[Audio] Clip \"" + name_ + "\" has a partial frame");
}

size_t AudioClip::FrameCount() const {
    const size_t count = format_ == SampleFormat::Int16 ? int16_.size() : float_.size();
    return count / static_cast<size_t>(channels_);
}

float AudioClip::Sample(size_t frame, int channel) const {
    // Frame 3, channel 1 of a stereo clip is element 3 * 2 + 1 = 7. Nothing is range-checked, so
    // frame must stay below FrameCount() and channel below Channels().
    const size_t i = frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel);
    return format_ == SampleFormat::Int16 ? static_cast<float>(int16_[i]) / 32768.0f : float_[i];
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    if (format_ == SampleFormat::Int16) {
        for (int16_t s : int16_) peak = std::max(peak, std::abs(static_cast<float>(s)) / 32768.0f);
    } else {
        for (float s : float_) peak = std::max(peak, std::abs(s));
    }
    return peak;
}

const void* AudioClip::Data() const {
    return format_ == SampleFormat::Int16 ? static_cast<const void*>(int16_.data())
                                          : static_cast<const void*>(float_.data());
}

size_t AudioClip::ByteSize() const {
    return format_ == SampleFormat::Int16 ? int16_.size() * sizeof(int16_t) : float_.size() * sizeof(float);
}

}  // namespace vora
