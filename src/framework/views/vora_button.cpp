/*
 * Animates a button's scale and pulses its colour. Presses and releases start tweens on the engine
 * from ViewTweens, tagged with their target so that the next event or the button's destruction can
 * kill them; with no engine the scale stays put and clicks still work. While the button is not
 * interactable, pointer events are ignored and the pulse rests at baseColor.
 */
#include "framework/views/vora_button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/core/action_extensions.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {
namespace {

Color Lerp(Color from, Color to, float t) {
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        // Subtracts as floats so a falling channel works too: 200 to 100 at t 0.25 gives 175.
        const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Tween ScaleTo(TweenEngine& tweens, Transform& target, float scale, float duration) {
    return tweens
        .To([&target] { return target.LocalScale(); }, [&target](Vec2 s) { target.SetLocalScale(s); },
            Vec2{scale, scale}, duration)
        .SetTarget(&target);
}

}  // namespace

float PingPong(double t, float length) {
    // A zero, negative or NaN length, or a time that is not finite, gives 0 instead of a division
    // by zero.
    if (!(length > 0.0f) || !std::isfinite(t)) return 0.0f;
    const double period = 2.0 * length;
    // Folds t into one period, also for negative t. With length 1 the period is 2, so t = 3.5
    // leaves r = 1.5 and the result is 1 - 0.5 = 0.5, on the way down.
    const double r = t - std::floor(t / period) * period;
    return static_cast<float>(length - std::abs(r - length));
}

void VoraButton::Awake() {
    if (!animationTarget) animationTarget = Object().GetComponent<Transform>();
    // Taken before the first Update, which overwrites the graphic's colour with the pulse.
    if (ctaTarget) baseColor = ctaTarget->color;
    SceneView::Awake();
}

void VoraButton::Update() {
    if (!ctaTarget) return;
    Engine* engine = Engine::Current();
    ctaTarget->color = PulseColor(engine ? engine->Loop().Time().unscaledTime : 0.0);
}

Color VoraButton::PulseColor(double seconds) const {
    if (!cta || !Interactable() || !colorConfig) return baseColor;
    // Doubling the seconds makes one full pulse, there and back, last one second.
    return Lerp(baseColor, colorConfig->Cta1Color(), PingPong(2.0 * seconds, 1.0f));
}

Transform* VoraButton::AnimationTarget() const {
    return animationTarget ? animationTarget : Object().GetComponent<Transform>();
}

void VoraButton::OnPointerDown(const PointerEventData&) {
    if (!Interactable()) return;
    Transform* target = AnimationTarget();
    TweenEngine* tweens = ViewTweens::Current();
    if (!target || !tweens) return;
    // Without this, a running release sequence would go on writing the same scale as the new press
    // tween.
    tweens->Kill(target);
    ScaleTo(*tweens, *target, 1.0f - animationStrength, kPressDuration);
}

void VoraButton::OnPointerUp(const PointerEventData& event) {
    if (!Interactable()) return;
    Transform* target = AnimationTarget();
    TweenEngine* tweens = ViewTweens::Current();
    if (!target || !tweens) return;
    tweens->Kill(target);
    if (event.dragging) {
        ScaleTo(*tweens, *target, 1.0f, kReleaseDuration);
        return;
    }
    tweens->CreateSequence()
        .Append(ScaleTo(*tweens, *target, 1.0f + animationStrength, kReleaseDuration))
        .Append(ScaleTo(*tweens, *target, 1.0f, kSettleDuration))
        .SetTarget(target);
}

void VoraButton::OnPointerClick(const PointerEventData&) {
    if (!Interactable()) return;
    ActionExtensions::Dispatch(OnClick);
}

CanvasGroup* VoraButton::Group() const {
    return Object().GetComponent<CanvasGroup>();
}

void VoraButton::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current())
        if (Transform* target = AnimationTarget()) tweens->Kill(target);
    SceneView::OnDestroy();
}

bool VoraButton::Interactable() const {
    const CanvasGroup* group = Group();
    return group ? group->interactable : true;
}

void VoraButton::SetInteractable(bool interactable) {
    CanvasGroup* group = Group();
    if (!group) return;
    group->alpha = interactable ? 1.0f : 0.5f;
    group->interactable = interactable;
}

}  // namespace vora
