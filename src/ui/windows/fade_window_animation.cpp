/*
 * Fades the canvas group through one shared helper. Show resets alpha to 0 first, while Hide
 * leaves it as it stands; either one kills the fade still running, so two never compete over
 * alpha.
 */
#include "ui/windows/fade_window_animation.hpp"

#include <utility>

#include "ui/windows/window_tweens.hpp"

namespace vora {

FadeWindowAnimation::FadeWindowAnimation(CanvasGroup* canvasGroup, TweenEngine& tweens,
                                         std::weak_ptr<const void> alive)
    : canvasGroup_(canvasGroup), tweens_(tweens), alive_(std::move(alive)) {}

float FadeWindowAnimation::Show() {
    if (canvasGroup_) canvasGroup_->alpha = 0.0f;
    return FadeTo(1.0f);
}

float FadeWindowAnimation::Hide() {
    return FadeTo(0.0f);
}

float FadeWindowAnimation::FadeTo(float alpha) {
    running_.Kill();
    // Without a canvas group nothing fades, but the caller still gets 0.2 seconds.
    if (!canvasGroup_) return DURATION;
    running_ = TweenGroupAlpha(tweens_, *canvasGroup_, alive_, alpha, DURATION);
    return running_.Duration();
}

}  // namespace vora
