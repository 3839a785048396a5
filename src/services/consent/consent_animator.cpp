/*
 * Plays one named clip at a time by feeding its function a progress from 0 to 1. Play applies the
 * first step at once, Update advances by unscaled time, and the frame that reaches 1 clears the
 * state and fires Finished.
 */
#include "services/consent/consent_animator.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"

namespace vora {

void ConsentAnimator::AddClip(std::string name, float seconds, std::function<void(float)> apply) {
    clips_[std::move(name)] = Clip{seconds, std::move(apply)};
}

void ConsentAnimator::Play(std::string_view name) {
    const auto clip = clips_.find(name);
    if (clip == clips_.end()) {
        Log::Warning("[Consent] No animation '" + std::string(name) + "' on " + Object().Name());
        return;
    }
    // A clip cut short here gets its last step but no Finished event. Playing the same name again
    // also runs its last step before restarting.
    if (!playing_.empty()) {
        // The clip it replaces ends where it would have ended.
        const auto current = clips_.find(playing_);
        if (current != clips_.end() && current->second.apply) current->second.apply(1.0f);
    }
    playing_ = clip->first;
    elapsed_ = 0;
    if (!pending_) pending_.emplace();
    if (clip->second.apply) clip->second.apply(0.0f);
}

void ConsentAnimator::Update() {
    if (playing_.empty()) return;
    Engine* engine = Engine::Current();
    elapsed_ += engine ? engine->Loop().Time().unscaledDeltaTime : 0.0;
    const Clip& clip = clips_.at(playing_);
    // A duration of zero or less ends on the first Update instead of dividing by zero.
    const float progress =
        clip.seconds > 0 ? std::min(1.0f, static_cast<float>(elapsed_ / clip.seconds)) : 1.0f;
    if (clip.apply) clip.apply(progress);
    if (progress < 1.0f) return;
    // Cleared before the dispatch, so a handler may call Play and its new clip is not wiped
    // afterwards.
    const std::string ended = std::exchange(playing_, std::string());
    pending_.reset();
    Finished.Dispatch(ended);
}

}  // namespace vora
