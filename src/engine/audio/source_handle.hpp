#pragma once
// A pooled source held by its owner: it stays out of the pool until the handle dies.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"

namespace vora {

class AudioSystem;

/// Owns one source of an AudioSystem; hands it back on destruction or Reset.
/// Safe to outlive the system (then every call does nothing).
class SourceHandle {
public:
    SourceHandle() = default;
    ~SourceHandle() { Reset(); }
    SourceHandle(SourceHandle&& other) noexcept;
    SourceHandle& operator=(SourceHandle&& other) noexcept;
    SourceHandle(const SourceHandle&) = delete;
    SourceHandle& operator=(const SourceHandle&) = delete;

    /// True while it holds a source of a living system.
    bool IsValid() const;
    /// Starts the clip from the beginning, replacing what the source played.
    void Play(const AudioClipPtr& clip, const PlayOptions& options = {});
    void Stop();
    /// True while the clip is waiting on its delay or sounding.
    bool IsPlaying() const;
    void SetVolume(float volume);
    SourceId Id() const { return id_; }
    /// Hands the source back to the pool.
    void Reset();

private:
    friend class AudioSystem;
    SourceHandle(AudioSystem* system, SourceId id, std::weak_ptr<const int> alive)
        : system_(system), id_(id), alive_(std::move(alive)) {}
    AudioSystem* Live() const { return alive_.expired() ? nullptr : system_; }

    AudioSystem* system_ = nullptr;
    SourceId id_;
    std::weak_ptr<const int> alive_;
};

}  // namespace vora
