/*
 * Each request becomes a tween on the current engine, built from a getter, a setter and an end
 * value, and filed under the address of the object it writes to. That address is what the kill and
 * query calls look up later. The lambdas hold raw pointers, so a renderer or transform must
 * outlive its tweens or have them killed first.
 */
#include "gameplay/views/tile_tweens.hpp"

#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {
namespace {

// A zero duration with a positive delay still goes to the engine, so that the change waits for its
// delay.
bool Instant(float duration, float delay) {
    return ViewTweens::Current() == nullptr || (duration <= 0.0f && delay <= 0.0f);
}

// The key of a transform's scale tweens: an address inside the transform that no other tween uses.
const void* ScaleKey(const Transform* transform) {
    // One byte past the start still lies within the transform, so no separate object can share
    // this address. It serves as a key and is not read through.
    return reinterpret_cast<const unsigned char*>(transform) + 1;
}

}  // namespace

void TileTweens::Color(SpriteRenderer& renderer, vora::Color color, float duration, Ease ease, float delay) {
    if (Instant(duration, delay)) {
        renderer.color = color;
        return;
    }
    SpriteRenderer* r = &renderer;
    ViewTweens::Current()
        ->To([r] { return r->color; }, [r](vora::Color c) { r->color = c; }, color, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTarget(r);
}

void TileTweens::Alpha(SpriteRenderer& renderer, float alpha, float duration, Ease ease, float delay) {
    if (Instant(duration, delay)) {
        renderer.SetAlpha(alpha);
        return;
    }
    SpriteRenderer* r = &renderer;
    ViewTweens::Current()
        ->To([r] { return r->Alpha(); }, [r](float a) { r->SetAlpha(a); }, alpha, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTarget(r);
}

void TileTweens::Rotation(Transform& transform, float degrees, float duration) {
    if (Instant(duration, 0.0f)) {
        transform.SetLocalRotation(degrees);
        return;
    }
    // Turn the shorter way, as a tile turns a quarter at a time: -270 to 0 is one clockwise quarter.
    const float from = transform.LocalRotation();
    // From -270 to 0 the difference of 270 becomes -90, so the tween runs to -360 and the
    // completion callback then stores the equivalent 0.
    float delta = std::remainder(degrees - from, 360.0f);
    // A half turn is equally short both ways, and remainder yields 180 for 180 but -180 for 540.
    // Using the positive value gives every half turn the same direction.
    if (delta == -180.0f) delta = 180.0f;
    Transform* t = &transform;
    ViewTweens::Current()
        ->To([t] { return t->LocalRotation(); }, [t](float a) { t->SetLocalRotation(a); }, from + delta,
             duration)
        .SetTarget(t)
        .OnComplete([t, degrees] { t->SetLocalRotation(degrees); });
}

void TileTweens::Scale(Transform& transform, float scale, float duration, Ease ease, float delay) {
    if (Instant(duration, delay)) {
        transform.SetLocalScale({scale, scale});
        return;
    }
    Transform* t = &transform;
    ViewTweens::Current()
        ->To([t] { return t->LocalScale(); }, [t](Vec2 s) { t->SetLocalScale(s); }, Vec2{scale, scale},
             duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTarget(ScaleKey(t));
}

void TileTweens::KillScale(const Transform& transform) {
    Kill(ScaleKey(&transform), false);
}

void TileTweens::KillAllUnder(const SceneObject& object) {
    if (!ViewTweens::Current()) return;
    if (const Transform* transform = object.GetComponent<Transform>()) {
        // The turn and the scale are filed under different keys, so each needs its own kill.
        Kill(transform, false);
        KillScale(*transform);
    }
    for (const SpriteRenderer* renderer : object.GetComponents<SpriteRenderer>()) Kill(renderer, false);
    for (const SceneObject* child : object.Children())
        if (child) KillAllUnder(*child);
}

void TileTweens::Kill(const void* target, bool complete) {
    if (TweenEngine* engine = ViewTweens::Current()) engine->Kill(target, complete);
}

bool TileTweens::IsTweening(const void* target) {
    TweenEngine* engine = ViewTweens::Current();
    return engine && engine->IsTweening(target);
}

}  // namespace vora
