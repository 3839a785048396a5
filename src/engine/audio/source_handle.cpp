/*
 * Forwards calls to the audio system for one held source. Each call goes through Live, which gives
 * null once the system's alive token has expired, so the stored pointer is not followed after
 * that. Moving passes the source on, and Reset gives it back.
 */
#include "engine/audio/source_handle.hpp"

#include <utility>

#include "engine/audio/audio_system.hpp"

namespace vora {

// The moved-from handle is left with no system, so its destructor releases nothing.
SourceHandle::SourceHandle(SourceHandle&& other) noexcept
    : system_(std::exchange(other.system_, nullptr)),
      id_(std::exchange(other.id_, SourceId{})),
      alive_(std::move(other.alive_)) {}

SourceHandle& SourceHandle::operator=(SourceHandle&& other) noexcept {
    if (this != &other) {
        // The source held so far goes back first, or it would stay out of the pool.
        Reset();
        system_ = std::exchange(other.system_, nullptr);
        id_ = std::exchange(other.id_, SourceId{});
        alive_ = std::move(other.alive_);
    }
    return *this;
}

bool SourceHandle::IsValid() const {
    return Live() != nullptr && id_.IsValid();
}

void SourceHandle::Play(const AudioClipPtr& clip, const PlayOptions& options) {
    if (AudioSystem* s = Live()) s->PlayOnHeld(id_, clip, options);
}

void SourceHandle::Stop() {
    if (AudioSystem* s = Live()) s->Stop(id_);
}

bool SourceHandle::IsPlaying() const {
    const AudioSystem* s = Live();
    return s != nullptr && s->IsPlaying(id_);
}

void SourceHandle::SetVolume(float volume) {
    if (AudioSystem* s = Live()) s->SetVolume(id_, volume);
}

void SourceHandle::Reset() {
    if (AudioSystem* s = Live(); s != nullptr && id_.IsValid()) s->ReleaseHeld(id_);
    // Cleared after the release, so a second Reset does not release the id twice.
    system_ = nullptr;
    id_ = SourceId{};
    alive_.reset();
}

}  // namespace vora
