/*
 * Lights one star of the arc through a routine that waits, starts the scale and tint tweens, plays
 * the clip and then fires the particles. The tweens read scale_ and tint_ and write through
 * SetImageScale and SetTint, which keep those fields in step with the picture. Because the tweens
 * run in the engine and not in the routine, stopping routines does not end them; they carry the
 * star as their target so that KillTweens can.
 */
#include "economy/result/result_star.hpp"

#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/utils/pending_work.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {
namespace {

// Rounds to the nearest step instead of truncating: 200 to 100 at t = 0.25 gives 175. Keep t
// within 0 to 1, or the result may not fit a byte.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

void ResultStar::ResetStar() {
    StopAllRoutines();
    KillTweens();
    animating_ = false;
    SetTint(0.0f);
    SetImageScale(1.0f);
    if (particles) particles->Stop();
}

void ResultStar::Animate(int index, float delay) {
    ResetStar();
    // Leaves before animating_ is raised, so a star that is inactive in the hierarchy stays reset
    // and reports no pop.
    if (!Object().ActiveInHierarchy()) return;
    animating_ = true;
    StartRoutine(AnimateCor(this, index, delay));
}

Routine ResultStar::AnimateCor(ResultStar* star, int index, float delay) {
    PendingWork::Scope pending;
    co_await WaitForSeconds(delay);
    // Under reduced motion the star lights up in place: no pop, no sparks.
    const bool reduced = VoraApi::ReducedMotion();
    if (TweenEngine* tweens = ViewTweens::Current()) {
        Sequence pop = tweens->CreateSequence();
        if (!reduced) {
            pop.Append(tweens
                           ->To([star] { return star->scale_; }, [star](float s) { star->SetImageScale(s); },
                                kPopScale, kPopHalfDuration)
                           .SetEase(Ease::InCubic));
            pop.Append(tweens->To([star] { return star->scale_; },
                                  [star](float s) { star->SetImageScale(s); }, 1.0f, kPopHalfDuration));
        }
        // Inserted at 0 so the tint runs beside the scale, not after it: the colour is complete at
        // 0.075 s, the scale peaks at 0.15 s and is back to 1 at 0.3 s.
        pop.Insert(0.0f, tweens
                             ->To([star] { return star->tint_; }, [star](float t) { star->SetTint(t); }, 1.0f,
                                  kTintDuration)
                             .SetEase(Ease::InQuart));
        pop.SetTarget(star);
    } else {
        // Without an animation engine the star lands at once.
        star->SetTint(1.0f);
    }
    if (star->sounds) star->sounds->PlayResultStar(index);
    co_await WaitForSeconds(kTintDuration);
    if (star->particles && !reduced) {
        star->particles->Stop();
        star->particles->Play();
    }
    star->animating_ = false;
}

void ResultStar::OnDisable() {
    // Routines stop with the object; the pop's tweens must too, since they hold this star.
    KillTweens();
    animating_ = false;
}

void ResultStar::OnDestroy() {
    KillTweens();
}

void ResultStar::KillTweens() {
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
}

void ResultStar::SetImageScale(float scale) {
    scale_ = scale;
    if (!starImage) return;
    if (auto* transform = starImage->Object().GetComponent<Transform>())
        transform->SetLocalScale({scale, scale});
}

void ResultStar::SetTint(float t) {
    tint_ = t;
    if (!starImage) return;
    starImage->color = Color{Mix(inactiveColor.r, activeColor.r, t), Mix(inactiveColor.g, activeColor.g, t),
                             Mix(inactiveColor.b, activeColor.b, t), Mix(inactiveColor.a, activeColor.a, t)};
}

}  // namespace vora
