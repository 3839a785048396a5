/*
 * Forwards the public engine calls to one pool made by the constructor, which holds the nodes and
 * does the stepping. CreateSequence makes the node in the pool first, then wraps its reference and
 * the shared pool pointer in a handle.
 */
#include "engine/tween/tween_engine.hpp"

#include <algorithm>

namespace vora {

TweenEngine::TweenEngine() : pool_(std::make_shared<detail::TweenPool>()) {}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    // Negative counts are raised to 0 before the cast, since -1 turned into size_t would ask for a
    // huge pool.
    pool_->SetCapacity(static_cast<size_t>(std::max(tweens, 0)), static_cast<size_t>(std::max(sequences, 0)));
}

int TweenEngine::TweenCapacity() const {
    return static_cast<int>(pool_->Capacity(detail::NodeKind::Tween));
}

int TweenEngine::SequenceCapacity() const {
    return static_cast<int>(pool_->Capacity(detail::NodeKind::Sequence));
}

void TweenEngine::SetDefaultEase(Ease ease) {
    pool_->SetDefaultEase(ease);
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    pool_->Update(scaledDelta, unscaledDelta);
}

Sequence TweenEngine::CreateSequence() {
    return Sequence(pool_, pool_->Create(detail::NodeKind::Sequence));
}

int TweenEngine::Kill(const void* target, bool complete) {
    return pool_->KillTarget(target, complete);
}

int TweenEngine::Complete(const void* target) {
    return pool_->CompleteTarget(target);
}

void TweenEngine::KillAll(bool complete) {
    pool_->KillAll(complete);
}

bool TweenEngine::IsTweening(const void* target) const {
    return pool_->IsTweening(target);
}

int TweenEngine::ActiveCount() const {
    return pool_->ActiveCount();
}

}  // namespace vora
