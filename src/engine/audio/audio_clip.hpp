#pragma once
// Immutable PCM audio: interleaved 16-bit or float samples, mono or stereo.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vora {

/// How the samples of a clip are stored.
enum class SampleFormat { Int16, Float32 };

/// A named piece of PCM audio; shared between sources through AudioClipPtr.
class AudioClip {
public:
    /// Throws ArgumentError for a rate outside 8000..192000 Hz, channels other than 1 or 2,
    /// a sample count that is not a whole number of frames, or non-finite float samples.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    SampleFormat Format() const { return format_; }
    /// Samples per channel.
    size_t FrameCount() const;
    /// Length in seconds at the clip's own rate.
    double Duration() const { return static_cast<double>(FrameCount()) / sampleRate_; }
    /// One sample scaled to -1..1.
    float Sample(size_t frame, int channel) const;
    /// Largest absolute sample over all channels, -1..1 scale.
    float Peak() const;

    std::span<const int16_t> Int16Samples() const { return int16_; }
    std::span<const float> FloatSamples() const { return float_; }
    /// Raw interleaved bytes in the clip's format.
    const void* Data() const;
    size_t ByteSize() const;
    /// Unique per clip in this process (cache key for drivers).
    uint64_t Serial() const { return serial_; }

private:
    void Validate(size_t sampleCount) const;

    std::string name_;
    int sampleRate_;
    int channels_;
    SampleFormat format_;
    std::vector<int16_t> int16_;
    std::vector<float> float_;
    uint64_t serial_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace vora
