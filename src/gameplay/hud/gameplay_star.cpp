/*
 * Plays a star's change of state with two separate tweens, each targeted by the address of its own
 * key member: one pops the scale, the other waits and then swaps the picture. A change first
 * cancels both, so nothing from the previous one can land on top of it.
 */
#include "gameplay/hud/gameplay_star.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

UiImage* GameplayStar::Image() const {
    return Object().GetComponentInChildren<UiImage>();
}

// The waiting swap captures this and the pop captures the transform, so neither may run on after
// the star is gone.
void GameplayStar::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current()) {
        tweens->Kill(&popKey_);
        tweens->Kill(&swapKey_);
    }
}

void GameplayStar::Apply(bool active) {
    UiImage* image = Image();
    if (!image) return;
    const Sprite& sprite = active ? activeSprite : inactiveSprite;
    // A star without its sprite keeps the picture it has and shows the state by colour alone.
    if (sprite.texture) image->sprite = sprite;
    image->color = active ? activeColor : inactiveColor;
}

void GameplayStar::SetActive(bool active) {
    // The stars view calls this for its whole row on each update; stars already lit must not pop
    // again.
    if (active == isActive) return;
    isActive = active;
    TweenEngine* tweens = ViewTweens::Current();
    Transform* transform = Object().GetComponent<Transform>();
    if (tweens) {
        // Whatever the last change left waiting is void now: a star put out stays out.
        tweens->Kill(&swapKey_);
        tweens->Kill(&popKey_);
    }
    // A pop cancelled midway would otherwise leave the star enlarged.
    if (transform) transform->SetLocalScale({1, 1});
    if (!active || !tweens) {
        Apply(active);
        return;
    }
    if (transform) {
        auto getter = [transform] { return transform->LocalScale(); };
        auto setter = [transform](Vec2 s) { transform->SetLocalScale(s); };
        tweens->CreateSequence()
            .Append(
                tweens->To(getter, setter, Vec2{kPopScale, kPopScale}, kStepSeconds).SetEase(Ease::InCubic))
            .Append(tweens->To(getter, setter, Vec2{1, 1}, kStepSeconds))
            .SetTarget(&popKey_);
    }
    // The delay equals the pop's first step, so the picture changes at the peak of the scale.
    tweens->CreateSequence()
        .AppendInterval(kStepSeconds)
        .AppendCallback([this] { Apply(true); })
        .SetTarget(&swapKey_);
}

}  // namespace vora
