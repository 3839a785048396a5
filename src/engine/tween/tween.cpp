/*
 * Implements the handles through which callers configure and control tweens stored in a shared
 * pool. A handle holds only a weak pool pointer and a node reference, so each call locks the pool
 * first. Queries and setters then look up the node and read or write its fields, while playback
 * control and sequence building are forwarded to the pool. A setter on a dead handle changes
 * nothing and still returns the handle, so chains keep working.
 */
#include "engine/tween/tween.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"

namespace vora {
namespace {

// Negative, NaN and infinite times all become 0.
double CleanSeconds(float seconds) {
    return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0;
}

}  // namespace

template <typename Self>
detail::Node* TweenHandle<Self>::Node(std::shared_ptr<detail::TweenPool>& lock) const {
    // The caller owns the lock, which keeps the pool alive while it uses the returned pointer.
    // Letting the lock go out of scope first could leave the pointer dangling if the engine is
    // gone.
    lock = pool_.lock();
    return lock ? lock->Get(ref_) : nullptr;
}

template <typename Self>
bool TweenHandle<Self>::IsActive() const {
    std::shared_ptr<detail::TweenPool> pool;
    return Node(pool) != nullptr;
}

template <typename Self>
bool TweenHandle<Self>::IsPlaying() const {
    std::shared_ptr<detail::TweenPool> pool;
    const detail::Node* node = Node(pool);
    return node && node->playing;
}

template <typename Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    std::shared_ptr<detail::TweenPool> pool;
    const detail::Node* node = Node(pool);
    if (!node) return 0.0f;
    return static_cast<float>(includeLoops ? pool->FullDuration(*node) : pool->LoopDuration(*node));
}

template <typename Self>
float TweenHandle<Self>::Elapsed() const {
    std::shared_ptr<detail::TweenPool> pool;
    const detail::Node* node = Node(pool);
    return node ? static_cast<float>(node->position) : 0.0f;
}

template <typename Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    std::shared_ptr<detail::TweenPool> pool;
    if (detail::Node* node = Node(pool)) node->delay = CleanSeconds(seconds);
    return Me();
}

template <typename Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshoot) {
    std::shared_ptr<detail::TweenPool> pool;
    if (detail::Node* node = Node(pool)) {
        node->ease = ease;
        // A NaN or infinite overshoot would spread into every value the Back eases compute, so the
        // default replaces it.
        node->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
    }
    return Me();
}

template <typename Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    std::shared_ptr<detail::TweenPool> pool;
    if (detail::Node* node = Node(pool)) {
        // Any negative count means endless and is stored as -1, while 0 is raised to 1: -5 becomes
        // -1, 0 becomes 1, 3 stays 3.
        node->loops = loops < 0 ? -1 : std::max(loops, 1);
        node->loopType = type;
    }
    return Me();
}

template <typename Self>
Self& TweenHandle<Self>::SetUpdate(bool realTime) {
    std::shared_ptr<detail::TweenPool> pool;
    if (detail::Node* node = Node(pool)) node->realTime = realTime;
    return Me();
}

template <typename Self>
Self& TweenHandle<Self>::SetTarget(const void* target) {
    std::shared_ptr<detail::TweenPool> pool;
    if (detail::Node* node = Node(pool)) node->target = target;
    return Me();
}

// Generates one setter per callback field. Setting a callback replaces the earlier one, and on a
// dead handle the callback is discarded without being called.
#define VORA_TWEEN_CALLBACK_SETTER(Name, field)                                 \
    template <typename Self>                                                    \
    Self& TweenHandle<Self>::Name(std::function<void()> callback) {             \
        std::shared_ptr<detail::TweenPool> pool;                                \
        if (detail::Node* node = Node(pool)) node->field = std::move(callback); \
        return Me();                                                            \
    }
VORA_TWEEN_CALLBACK_SETTER(OnStart, onStart)
VORA_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
VORA_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
VORA_TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
VORA_TWEEN_CALLBACK_SETTER(OnKill, onKill)
#undef VORA_TWEEN_CALLBACK_SETTER

template <typename Self>
void TweenHandle<Self>::Pause() {
    if (auto pool = pool_.lock()) pool->Pause(ref_);
}

template <typename Self>
void TweenHandle<Self>::Play() {
    if (auto pool = pool_.lock()) pool->Play(ref_);
}

template <typename Self>
void TweenHandle<Self>::Restart() {
    if (auto pool = pool_.lock()) pool->Restart(ref_);
}

template <typename Self>
void TweenHandle<Self>::Complete() {
    if (auto pool = pool_.lock()) pool->Complete(ref_);
}

template <typename Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (auto pool = pool_.lock()) pool->Kill(ref_, complete);
}

// The member templates are defined in this source file and the header declares these two
// instantiations extern, so they must be instantiated here, after the definitions, or other
// sources fail to link. Another handle type needs its own line here and in the header.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween& Tween::SetRelative(bool relative) {
    std::shared_ptr<detail::TweenPool> pool;
    // Ignored once the tween has started; the same holds for From.
    if (detail::Node* node = Node(pool); node && !node->started) node->relative = relative;
    return *this;
}

Tween& Tween::From(bool from) {
    std::shared_ptr<detail::TweenPool> pool;
    if (detail::Node* node = Node(pool); node && !node->started) node->from = from;
    return *this;
}

// Common path of Append, Join and Insert, which differ only in how the start time is chosen. With
// a duration of 3 and the last entry starting at 2, Append places the child at 3, Join at 2, and
// Insert at the given time.
Sequence& Sequence::Place(const std::weak_ptr<detail::TweenPool>& owner, detail::NodeRef child, Where where,
                          float at) {
    std::shared_ptr<detail::TweenPool> pool;
    const detail::Node* node = Node(pool);
    if (!node) return *this;
    // A node reference has meaning only within its own pool, so a child from another engine is
    // refused. An empty child handle, whose pool locks to null, ends up here too.
    if (owner.lock() != pool) {
        Log::Warning("[Tween] A sequence can only hold tweens of its own engine.");
        return *this;
    }
    const double time = where == Where::End ? node->duration : where == Where::Last ? node->lastStart : at;
    pool->Insert(ref_, child, time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto pool = pool_.lock()) pool->AppendInterval(ref_, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto pool = pool_.lock()) pool->Prepend(ref_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    std::shared_ptr<detail::TweenPool> pool;
    // The node is needed for its current duration, which places the callback at the end of what
    // has been added so far; entries appended later do not move it.
    if (const detail::Node* node = Node(pool))
        pool->InsertCallback(ref_, node->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto pool = pool_.lock()) pool->InsertCallback(ref_, at, std::move(callback));
    return *this;
}

}  // namespace vora
