/*
 * Grows the object from nothing to full size with a delayed tween, targeted at its Transform so
 * that a new activation or the component's destruction can kill it.
 */
#include "ui/utils/show_on_enable.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void ShowOnEnable::OnEnable() {
    Transform* transform = Object().GetComponent<Transform>();
    if (!transform) return;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) return;  // without an engine the object simply shows at its size
    // Kills a tween left from an earlier activation first, or two would write the same scale at
    // once.
    tweens->Kill(transform);
    animated_ = transform;
    transform->SetLocalScale({0, 0});
    tweens
        ->To([transform] { return transform->LocalScale(); },
             [transform](Vec2 s) { transform->SetLocalScale(s); }, Vec2{1, 1}, duration)
        .SetDelay(delay)
        .SetEase(Ease::OutBack)
        .SetTarget(transform);
}

void ShowOnEnable::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current(); tweens && animated_) tweens->Kill(animated_);
}

}  // namespace vora
