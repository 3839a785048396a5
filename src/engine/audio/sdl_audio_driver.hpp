#pragma once
// The device backend over SDL2_mixer: one mixer channel per voice, clips converted
// once to the device format and kept as chunks.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_driver.hpp"

namespace vora {

/// SDL2_mixer driver; only one may hold the device at a time.
class SdlAudioDriver final : public AudioDriver {
public:
    static constexpr std::string_view kName = "sdl";

    SdlAudioDriver();
    ~SdlAudioDriver() override;
    SdlAudioDriver(const SdlAudioDriver&) = delete;
    SdlAudioDriver& operator=(const SdlAudioDriver&) = delete;

    std::string_view Name() const override { return kName; }
    bool Open(const AudioDeviceSettings& settings, std::string& error) override;
    void Close() override;
    void SetVoiceCount(int count) override;
    void Start(int voice, const AudioClipPtr& clip, float pitch, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsRendering(int voice) const override;

    /// The format the device opened with (valid while open).
    int DeviceSampleRate() const { return deviceRate_; }
    int DeviceChannels() const { return deviceChannels_; }

private:
    struct Chunk;
    struct Voice {
        uint64_t cachedSerial = 0;       // cache entry in use, 0 for none
        std::unique_ptr<Chunk> pitched;  // a one-off resampled chunk
    };

    std::unique_ptr<Chunk> Convert(const AudioClipPtr& clip, float pitch) const;
    void ReleaseVoice(int voice);
    void SweepCache();
    bool ValidVoice(int voice) const {
        return open_ && voice >= 0 && voice < static_cast<int>(voices_.size());
    }

    bool open_ = false;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::unordered_map<uint64_t, std::unique_ptr<Chunk>> cache_;
    std::vector<Voice> voices_;
};

}  // namespace vora
