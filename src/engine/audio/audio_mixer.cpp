/*
 * Holds the live group volumes and moves them linearly towards a snapshot. TransitionTo records
 * start, target and length; Update counts transitionLeft_ down and recomputes current_ from those,
 * rather than nudging it frame by frame. A transitionLeft_ of zero means idle.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>

#include "engine/core/error.hpp"

namespace vora {
namespace {

constexpr double kEndTolerance = 1e-9;

}  // namespace

std::string_view MixerGroupName(MixerGroup group) {
    return group == MixerGroup::Sfx ? "Sfx" : "Music";
}

AudioMixer::AudioMixer() {
    snapshots_.push_back({std::string(kBoth), {1.0f, 1.0f}});
    snapshots_.push_back({std::string(kSfx), {1.0f, 0.0f}});
    snapshots_.push_back({std::string(kMusic), {0.0f, 1.0f}});
    snapshots_.push_back({std::string(kNone), {0.0f, 0.0f}});
}

void AudioMixer::SetGroupVolume(MixerGroup group, float volume) {
    current_[Index(group)] = std::clamp(volume, 0.0f, 1.0f);
    // Otherwise a running transition would overwrite the new volume on the next Update. The other
    // group stays where the transition had brought it.
    transitionLeft_ = 0.0;
}

void AudioMixer::SetSnapshot(MixerSnapshot snapshot) {
    for (float& v : snapshot.volumes) v = std::clamp(v, 0.0f, 1.0f);
    for (MixerSnapshot& existing : snapshots_) {
        if (existing.name == snapshot.name) {
            existing = std::move(snapshot);
            return;
        }
    }
    snapshots_.push_back(std::move(snapshot));
}

const MixerSnapshot* AudioMixer::Find(std::string_view name) const {
    for (const MixerSnapshot& s : snapshots_)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioMixer::TransitionTo(std::string_view name, double seconds) {
    const MixerSnapshot* target = Find(name);
    if (target == nullptr)
        throw ArgumentError("[Audio] Unknown mixer snapshot \"" + std::string(name) + "\"");
    currentName_ = target->name;
    // Starting from the live volumes lets one transition interrupt another without a jump. The
    // target is copied too, so replacing the snapshot later does not bend a running transition.
    from_ = current_;
    to_ = target->volumes;
    if (seconds <= 0.0) {
        current_ = to_;
        transitionLeft_ = 0.0;
        return;
    }
    transitionLength_ = seconds;
    transitionLeft_ = seconds;
}

bool AudioMixer::Update(double deltaSeconds) {
    if (transitionLeft_ <= 0.0 || deltaSeconds <= 0.0) return false;
    transitionLeft_ -= deltaSeconds;
    // Frame times summed in floating point land a hair short of the end; that is the end.
    if (transitionLeft_ <= kEndTolerance) transitionLeft_ = 0.0;
    // With a length of 0.1 s and 0.075 s left, t is 0.25, and a group going from 1 to 0 stands at
    // 0.75.
    const double t = 1.0 - transitionLeft_ / transitionLength_;
    for (size_t i = 0; i < current_.size(); ++i)
        current_[i] = static_cast<float>(from_[i] + (to_[i] - from_[i]) * t);
    if (transitionLeft_ <= 0.0) current_ = to_;
    return true;
}

}  // namespace vora
