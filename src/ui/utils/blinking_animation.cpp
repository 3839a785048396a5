/*
 * Pulses a graphic's alpha and its object's scale together. OnEnable first brings both to their
 * minimum, then the end of that scale tween calls StartLoop, whose endless sequence rises to the
 * maximum and returns. OnDisable kills the tweens without restoring alpha or scale, so the next
 * enable starts from the values left behind.
 */
#include "ui/utils/blinking_animation.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {
namespace {

Tween Fade(TweenEngine& tweens, Graphic* graphic, float alpha, float duration) {
    return tweens
        .To([graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, alpha,
            duration)
        .SetTarget(graphic);
}

Tween Scale(TweenEngine& tweens, Transform* transform, float scale, float duration) {
    return tweens
        .To([transform] { return transform->LocalScale(); },
            [transform](Vec2 s) { transform->SetLocalScale(s); }, Vec2{scale, scale}, duration)
        .SetTarget(transform);
}

}  // namespace

void BlinkingAnimation::OnEnable() {
    TweenEngine* tweens = ViewTweens::Current();
    graphic_ = Object().GetComponent<Graphic>();
    transform_ = Object().GetComponent<Transform>();
    if (!tweens || !graphic_ || !transform_) return;
    // The negated test also refuses NaN, and a speed of zero would make the step infinite.
    if (!(speed > 0.0f)) {
        Log::Warning("[Utils] BlinkingAnimation needs a positive speed; it stays still.");
        return;
    }
    // Speed 2 gives a step of 0.5 seconds, so a full cycle of the loop lasts 1 second.
    const float step = 1.0f / speed;
    Fade(*tweens, graphic_, minAlpha, step);
    // Both tweens last one step, so listening to one of them is enough.
    Scale(*tweens, transform_, minScale, step).OnComplete([this] { StartLoop(); });
}

void BlinkingAnimation::StartLoop() {
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens || !graphic_ || !transform_) return;
    const float step = 1.0f / speed;
    loop_ = tweens->CreateSequence();
    // Each Append opens a step and the Join after it runs alongside. The cycle ends at the minimum
    // where it began, so restarting makes no jump.
    loop_.Append(Fade(*tweens, graphic_, maxAlpha, step).SetEase(Ease::Linear))
        .Join(Scale(*tweens, transform_, maxScale, step).SetEase(Ease::OutSine))
        .Append(Fade(*tweens, graphic_, minAlpha, step).SetEase(Ease::Linear))
        .Join(Scale(*tweens, transform_, minScale, step).SetEase(Ease::InSine))
        .SetLoops(-1, LoopType::Restart);
}

void BlinkingAnimation::OnDisable() {
    Stop();
}

void BlinkingAnimation::Stop() {
    // The opening tweens are not kept in members and can be reached only by their targets; the
    // loop is killed through its handle.
    if (TweenEngine* tweens = ViewTweens::Current()) {
        if (graphic_) tweens->Kill(graphic_);
        if (transform_) tweens->Kill(transform_);
    }
    loop_.Kill();
    loop_ = Sequence();
}

}  // namespace vora
