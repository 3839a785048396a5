/*
 * Builds one endless sequence on enable and completes it on disable, so the icon is not left at a
 * slant. Without a tween engine or a transform nothing starts.
 */
#include "ui/utils/loader_rotation_animation.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void LoaderRotationAnimation::OnEnable() {
    TweenEngine* tweens = ViewTweens::Current();
    Transform* transform = Object().GetComponent<Transform>();
    if (!tweens || !transform) return;
    // The -180 is relative to the angle where each half begins: from 0, the halves end at -180 and
    // -360, upright again.
    auto halfTurn = [tweens, transform, this] {
        return tweens
            ->To([transform] { return transform->LocalRotation(); },
                 [transform](float degrees) { transform->SetLocalRotation(degrees); }, -180.0f,
                 rotationDuration)
            .SetRelative()
            .SetEase(Ease::InOutSine);
    };
    loop_ = tweens->CreateSequence();
    // With the default values a cycle lasts 1 + 0.25 + 0.25 = 1.5 seconds.
    loop_.AppendInterval(rotationDelay)
        .Append(halfTurn())
        .Append(halfTurn())
        .SetLoops(-1)
        .SetTarget(transform);
}

void LoaderRotationAnimation::OnDisable() {
    // Completing an endless loop lands at the end of its running cycle: a whole turn.
    loop_.Complete();
    loop_ = Sequence();
}

}  // namespace vora
