#pragma once
// The silent backend: accepts every call and renders nothing.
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

private:
    std::vector<bool> rendering_;
};

}  // namespace vora
