#pragma once
// The audio layer: a pool of sources handed back when their clip ends, one music
// voice, and the mixer. All timing is on game time, advanced by Update once a frame,
// so the silent driver behaves exactly like the device one.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_driver.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/source_handle.hpp"

namespace vora {

/// Device request and pool size.
struct AudioSettings {
    AudioDeviceSettings device;
    /// Most sources alive at once (music not counted); past it the oldest one-shot is cut.
    int maxSources = 32;
};

/// Sources, music and mixer over one driver.
class AudioSystem {
public:
    /// Opens the named driver of AudioDrivers(); when the device does not open, logs one
    /// line and runs on the silent driver. Throws ArgumentError for an unknown name.
    explicit AudioSystem(std::string_view driverName, const AudioSettings& settings = {});
    /// As above with a driver made by the caller (tests, custom backends).
    explicit AudioSystem(std::unique_ptr<AudioDriver> driver, const AudioSettings& settings = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The driver in use, "null" after a fallback.
    std::string_view DriverName() const { return driver_->Name(); }
    AudioDriver& Driver() { return *driver_; }
    AudioMixer& Mixer() { return mixer_; }
    const AudioMixer& Mixer() const { return mixer_; }

    /// Plays on a pooled source that returns to the pool when the clip ends (after
    /// delay + duration / pitch). A null clip plays nothing and gives an invalid id.
    SourceId PlayOneShot(const AudioClipPtr& clip, const PlayOptions& options = {});
    /// Takes a source out of the pool for the handle's lifetime (invalid when none is left).
    SourceHandle AcquireSource();
    /// Stops the source; a one-shot returns to the pool at once. Stale ids are ignored.
    void Stop(SourceId id);
    /// True while the clip waits on its delay or sounds.
    bool IsPlaying(SourceId id) const;
    void SetVolume(SourceId id, float volume);

    /// Replaces the music with the clip, looping at the volume in the Music group.
    void PlayMusic(const AudioClipPtr& clip, float volume = 1.0f);
    void StopMusic();
    /// Silences the music without stopping it.
    void SetMusicMuted(bool muted);
    bool IsMusicMuted() const { return musicMuted_; }
    bool IsMusicPlaying() const;
    const AudioClipPtr& MusicClip() const;

    /// Sources made so far and those of them free in the pool.
    int SourceCount() const { return static_cast<int>(sources_.size()) - 1; }
    int FreeSourceCount() const { return static_cast<int>(free_.size()); }

    /// Advances game time: mixer transitions, delayed starts, clip ends and hand-backs.
    void Update(double deltaSeconds);

private:
    friend class SourceHandle;
    enum class Use { Free, OneShot, Held, Music };
    struct Source {
        uint32_t generation = 1;
        Use use = Use::Free;
        bool waiting = false;   // delay not yet over
        bool sounding = false;  // started on the driver
        AudioClipPtr clip;
        PlayOptions options;
        double untilStart = 0.0;
        double untilEnd = 0.0;
        float sentGain = -1.0f;
        uint64_t order = 0;
    };

    void OpenDriver(std::unique_ptr<AudioDriver> driver);
    Source* Find(SourceId id);
    const Source* Find(SourceId id) const;
    int TakeFreeIndex();
    void Start(uint32_t index, const AudioClipPtr& clip, const PlayOptions& options);
    void Halt(uint32_t index);
    void HandBack(uint32_t index);
    float GainOf(uint32_t index) const;
    /// Sends the source's gain to the driver when it changed.
    void PushGain(uint32_t index);
    void PlayOnHeld(SourceId id, const AudioClipPtr& clip, const PlayOptions& options);
    void ReleaseHeld(SourceId id);

    AudioSettings settings_;
    std::unique_ptr<AudioDriver> driver_;
    AudioMixer mixer_;
    std::vector<Source> sources_;  // index 0 is the music voice
    std::vector<uint32_t> free_;
    bool musicMuted_ = false;
    uint64_t nextOrder_ = 1;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace vora
