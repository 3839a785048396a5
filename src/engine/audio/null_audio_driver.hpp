#pragma once
// The silent backend: accepts every call and renders nothing. It keeps the names of the last clips
// it was asked to start, and of those started at a gain above 0, so tests can hear what the game
// played and what a muted mixer group kept silent.
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_driver.hpp"

namespace vora {

/// Silent driver; a voice counts as rendering from Start until Stop.
class NullAudioDriver final : public AudioDriver {
public:
    static constexpr std::string_view kName = "null";

    std::string_view Name() const override { return kName; }
    bool Open(const AudioDeviceSettings& settings, std::string& error) override;
    void Close() override;
    void SetVoiceCount(int count) override;
    void Start(int voice, const AudioClipPtr& clip, float pitch, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsRendering(int voice) const override;

    /// How many clips are remembered.
    static constexpr std::size_t kStartedKept = 256;
    /// Names of the clips started, oldest first (the last kStartedKept).
    const std::deque<std::string>& Started() const { return started_; }
    /// Names of the clips started at a gain above 0, oldest first (the last kStartedKept).
    const std::deque<std::string>& Audible() const { return audible_; }
    /// The gain a voice was last started or set at (0 for a voice never used).
    float Gain(int voice) const;

private:
    std::vector<bool> rendering_;
    std::vector<float> gains_;
    std::deque<std::string> started_;
    std::deque<std::string> audible_;
};

}  // namespace vora
