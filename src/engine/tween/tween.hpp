#pragma once
// Handles to tweens and sequences. A handle is a weak name: once its tween has completed or
// been killed (or its engine is gone) every operation does nothing and the queries answer
// "not active".
#include <functional>
#include <memory>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_pool.hpp"

namespace vora {

class Sequence;
class TweenEngine;

/// Operations shared by tweens and sequences; setters return the handle for chaining.
template <typename Self>
class TweenHandle {
public:
    /// True until the tween completes or is killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Delay plus every loop (infinite for endless loops), or one loop without `includeLoops`.
    float Duration(bool includeLoops = true) const;
    /// Seconds played since start or restart, delay included.
    float Elapsed() const;
    explicit operator bool() const { return IsActive(); }

    /// Waits this long before reading the start value and playing.
    Self& SetDelay(float seconds);
    /// `overshoot` applies to the Back eases.
    Self& SetEase(Ease ease, float overshoot = static_cast<float>(kDefaultOvershoot));
    /// Plays `loops` times (-1 for ever); Incremental applies to tweens only.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Real time: advances by the unscaled delta, ignoring the time scale.
    Self& SetUpdate(bool realTime);
    /// The key by which TweenEngine::Kill and Complete find this tween.
    Self& SetTarget(const void* target);

    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    /// After each loop.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    /// When it dies, whether by completing or by being killed.
    Self& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    /// Back to the start values and the start of the delay, playing.
    void Restart();
    /// Jumps to the end (endless loops: the end of the current loop), fires OnComplete, dies.
    void Complete();
    void Kill(bool complete = false);

protected:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<detail::TweenPool> pool, detail::NodeRef ref)
        : pool_(std::move(pool)), ref_(ref) {}

    /// The live node and its pool, or null.
    detail::Node* Node(std::shared_ptr<detail::TweenPool>& lock) const;
    Self& Me() { return static_cast<Self&>(*this); }

    std::weak_ptr<detail::TweenPool> pool_;
    detail::NodeRef ref_;

    friend class Sequence;
};

/// A tween of one value through a getter and a setter.
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;

    /// The end value (or punch) is an offset from the value read at start.
    Tween& SetRelative(bool relative = true);
    /// Plays from the given end value to the value read at start.
    Tween& From(bool from = true);

private:
    using TweenHandle::TweenHandle;
    friend class TweenEngine;
};

/// A timeline of tweens, nested sequences and callbacks. Entries are added before it starts
/// (it starts on the engine update after its creation); configure a tween before adding it,
/// since its duration is taken when it is placed. Added tweens are driven by the sequence
/// alone: their own handles can no longer pause, kill or complete them.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    /// At the current end of the sequence.
    template <typename T>
    Sequence& Append(const TweenHandle<T>& child) {
        return Place(child.pool_, child.ref_, Where::End, 0.0f);
    }
    /// At the start time of the entry placed last.
    template <typename T>
    Sequence& Join(const TweenHandle<T>& child) {
        return Place(child.pool_, child.ref_, Where::Last, 0.0f);
    }
    /// At `at` seconds from the start of the sequence.
    template <typename T>
    Sequence& Insert(float at, const TweenHandle<T>& child) {
        return Place(child.pool_, child.ref_, Where::At, at);
    }
    Sequence& AppendInterval(float seconds);
    /// Moves every entry later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    enum class Where { End, Last, At };
    using TweenHandle::TweenHandle;
    Sequence& Place(const std::weak_ptr<detail::TweenPool>& owner, detail::NodeRef child, Where where,
                    float at);
    friend class TweenEngine;
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}  // namespace vora
