/*
 * Drives the counter above the windows by its scale, 0 for hidden and 1 for shown, together with
 * the particle burst. Animate runs the whole sequence in one routine, and the show and hide calls
 * both end in ScaleCounter. Scale tweens share this view as their target, so the latest call
 * replaces the one before.
 */
#include "ui/tabs/currency_particles.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

// Begins with the burst stopped and the counter at scale 0, without a tween.
void CurrencyParticles::Start() {
    if (particles) particles->Stop();
    HideCurrency(false);
}

void CurrencyParticles::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
    SceneView::OnDestroy();
}

void CurrencyParticles::ScaleCounter(float scale, float duration, bool overshoot) {
    Transform* transform = currency ? currency->GetComponent<Transform>() : nullptr;
    if (!transform) return;
    TweenEngine* tweens = ViewTweens::Current();
    // A zero duration writes the scale at once, after killing a running tween that would otherwise
    // overwrite it on its next step.
    if (!tweens || duration <= 0.0f) {
        if (tweens) tweens->Kill(this);
        transform->SetLocalScale({scale, scale});
        return;
    }
    tweens->Kill(this);
    Tween tween =
        tweens->To([transform] { return transform->LocalScale(); },
                   [transform](Vec2 s) { transform->SetLocalScale(s); }, Vec2{scale, scale}, duration);
    tween.SetTarget(this);
    if (overshoot) tween.SetEase(Ease::OutBack);
}

void CurrencyParticles::HideCurrency(bool animate) {
    ScaleCounter(0.0f, animate ? kHideDuration : 0.0f, false);
}

void CurrencyParticles::ShowCurrency(bool animate) {
    ScaleCounter(1.0f, animate ? kShowDuration : 0.0f, true);
}

void CurrencyParticles::Animate(bool showCounter, bool animateParticles) {
    // A new call cancels the pending hide, so the wait counts from the latest call.
    StopAllRoutines();
    if (!IsActiveAndEnabled()) return;
    StartRoutine([](CurrencyParticles* self, bool show, bool burst) -> Routine {
        if (burst && self->particles) {
            // Stopped first so that a burst still playing starts over.
            self->particles->Stop();
            self->particles->Play();
        }
        if (show) self->ShowCurrency(true);
        const float duration = self->particles ? self->particles->duration : 0.0f;
        // With a particle duration of 0.6 the hide starts after 1.2 seconds; without particles the
        // wait is 0. It also runs when the counter was not shown.
        co_await WaitForSeconds(2.0 * duration);
        self->HideCurrency(true);
    }(this, showCounter, animateParticles));
}

}  // namespace vora
