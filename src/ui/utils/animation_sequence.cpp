/*
 * Keeps a first-in, first-out queue of shared animations, and guards the raw target pointer with a
 * life token taken at construction. Without a target the token starts out expired, so TargetExists
 * is false from the start.
 */
#include "ui/utils/animation_sequence.hpp"

#include <utility>

namespace vora {

AnimationSequence::AnimationSequence(SceneView* target, bool parallel)
    : parallel(parallel),
      target_(target),
      targetToken_(target ? target->LifeToken() : std::weak_ptr<const void>{}) {}

AnimationSequence& AnimationSequence::Add(std::shared_ptr<IAnimation> animation) {
    if (animation) animations_.push_back(std::move(animation));
    return *this;
}

bool AnimationSequence::TargetExists() const {
    // The token outlives nothing: once it expired the pointer must not be touched.
    return target_ && !targetToken_.expired() && target_->Exists();
}

// Ownership passes to the caller, so running a sequence uses it up.
std::shared_ptr<IAnimation> AnimationSequence::Next() {
    if (animations_.empty()) return nullptr;
    std::shared_ptr<IAnimation> next = std::move(animations_.front());
    animations_.pop_front();
    return next;
}

}  // namespace vora
