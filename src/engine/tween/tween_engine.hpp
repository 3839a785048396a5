#pragma once
// The tween engine: owns every tween and sequence and steps them on an explicit clock.
// The application owns one instance and calls Update once per frame with the scaled and
// the unscaled frame time. Tweens start on the first update after their creation.
//
//   engine.To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.2f).SetEase(Ease::OutQuad);
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_pool.hpp"
#include "engine/tween/tween_value.hpp"

namespace vora {

/// The value type a getter returns.
template <typename Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

/// Owner and clock of tweens and sequences.
class TweenEngine {
public:
    TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// Preallocates room for this many tweens and sequences; past it the engine grows and warns.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const;
    int SequenceCapacity() const;
    /// The ease of tweens created from now on (initially OutQuad).
    void SetDefaultEase(Ease ease);

    /// Advances every playing tween: real-time ones by `unscaledDelta`, others by `scaledDelta`.
    void Update(float scaledDelta, float unscaledDelta);

    /// Tweens the value behind getter and setter to `end` over `duration` seconds; the start
    /// value is read when the tween starts, after its delay.
    template <typename Getter, typename Setter, typename T = TweenValueOf<Getter>>
    Tween To(Getter getter, Setter setter, const std::type_identity_t<T>& end, float duration) {
        Tween tween = Make<T>(std::move(getter), std::move(setter), end, duration);
        return tween;
    }

    /// Shakes the value by `punch` and back to where it started: 1 + 2 * vibrato swings of
    /// decaying size; `elasticity` (0..1) scales the swings past the start value.
    template <typename Getter, typename Setter, typename T = TweenValueOf<Getter>>
    Tween Punch(Getter getter, Setter setter, const std::type_identity_t<T>& punch, float duration,
                int vibrato = 10, float elasticity = 1.0f) {
        Tween tween = Make<T>(std::move(getter), std::move(setter), punch, duration);
        if (detail::Node* node = pool_->Get(tween.ref_)) {
            node->mode = detail::TweenMode::Punch;
            node->vibrato = std::max(vibrato, 0);
            node->elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
        }
        return tween;
    }

    /// An empty sequence; fill it before the next update.
    Sequence CreateSequence();

    /// Kills the top-level tweens and sequences with this target; returns how many.
    int Kill(const void* target, bool complete = false);
    /// Completes the top-level tweens and sequences with this target; returns how many.
    int Complete(const void* target);
    void KillAll(bool complete = false);
    /// Whether a live top-level tween or sequence has this target.
    bool IsTweening(const void* target) const;
    /// Live top-level tweens and sequences (waiting, playing or paused).
    int ActiveCount() const;

private:
    template <typename T, typename Getter, typename Setter>
    Tween Make(Getter getter, Setter setter, const T& value, float duration) {
        using Traits = TweenValueTraits<T>;
        static_assert(Traits::kComponents >= 1 && Traits::kComponents <= detail::kMaxComponents);
        const detail::NodeRef ref = pool_->Create(detail::NodeKind::Tween);
        detail::Node* node = pool_->Get(ref);
        node->components = Traits::kComponents;
        Traits::Store(value, node->given.data());
        node->duration = duration > 0.0f && std::isfinite(duration) ? duration : 0.0;
        node->getter = [get = std::move(getter)](double* out) { Traits::Store(get(), out); };
        node->setter = [set = std::move(setter)](const double* in) { set(Traits::Load(in)); };
        return Tween(pool_, ref);
    }

    std::shared_ptr<detail::TweenPool> pool_;
};

}  // namespace vora
