/*
 * Plays a window's entrance and exit as tweens on its rectangle and canvas group: it drops in from
 * above and leaves downwards, or only fades when reduced_ is set. Show and Hide both stop whatever
 * is running first, then return a duration in seconds. The full entrance passes through a routine
 * that waits some frames before StartDropIn builds the tweens; the reduced entrance and Hide build
 * theirs at once.
 */
#include "ui/windows/default_window_animation.hpp"

#include <utility>

#include "engine/runtime/scene_object.hpp"
#include "ui/windows/window_tweens.hpp"

namespace vora {

DefaultWindowAnimation::DefaultWindowAnimation(Behaviour& host, RectTransform* rectTransform,
                                               CanvasGroup* canvasGroup, TweenEngine& tweens,
                                               std::weak_ptr<const void> alive)
    : host_(host),
      rectTransform_(rectTransform),
      parentRectTransform_(nullptr),
      canvasGroup_(canvasGroup),
      tweens_(tweens),
      alive_(std::move(alive)) {
    if (rectTransform_ && rectTransform_->Object().Parent())
        parentRectTransform_ = rectTransform_->Object().Parent()->GetComponent<RectTransform>();
}

float DefaultWindowAnimation::OffscreenDistance() const {
    if (!rectTransform_ || !parentRectTransform_) return 0.0f;
    // A parent 1000 high and a window 600 high give 800: with centred pivots the window's bottom
    // edge, 800 - 300 = 500, just meets the parent's top edge.
    return (parentRectTransform_->SizeDelta().y + rectTransform_->SizeDelta().y) / 2.0f;
}

float DefaultWindowAnimation::Show() {
    StopRunning();
    // Hidden before the frame waits, so the window does not flash up in its old place until the
    // drop-in starts.
    if (canvasGroup_) canvasGroup_->alpha = 0.0f;
    if (reduced_) {
        // In place at once, only fading in.
        if (rectTransform_) {
            // A full Hide leaves the rectangle below the parent and squashed to SCALE, and the
            // fade alone would not bring it back.
            rectTransform_->SetLocalPosition({0.0f, 0.0f});
            rectTransform_->SetLocalScale({1.0f, 1.0f});
        }
        if (!canvasGroup_) return 0.0f;
        running_ = tweens_.CreateSequence();
        running_.SetTarget(canvasGroup_);
        running_.Append(TweenGroupAlpha(tweens_, *canvasGroup_, alive_, 1.0f, REDUCED_DURATION));
        return REDUCED_DURATION;
    }
    dropIn_ = host_.StartRoutine(DropIn(this));
    return DURATION;
}

Routine DefaultWindowAnimation::DropIn(DefaultWindowAnimation* self) {
    for (int i = 0; i < kSettleFrames; ++i) co_await EndOfFrame();
    self->StartDropIn();
}

void DefaultWindowAnimation::StartDropIn() {
    // Checked here and not in Show, because frames have passed since the routine was started.
    if (!rectTransform_ || alive_.expired()) return;
    rectTransform_->SetLocalPosition({0.0f, OffscreenDistance()});
    rectTransform_->SetLocalScale({1.0f, SCALE});
    running_ = tweens_.CreateSequence();
    running_.SetTarget(rectTransform_);
    running_.Append(
        TweenLocalY(tweens_, *rectTransform_, alive_, 0.0f, DURATION).SetEase(Ease::OutBack, kOvershoot));
    running_.Join(TweenScaleY(tweens_, *rectTransform_, alive_, 1.0f, DURATION).SetEase(Ease::OutQuart));
    if (canvasGroup_)
        running_.Join(
            TweenGroupAlpha(tweens_, *canvasGroup_, alive_, 1.0f, DURATION).SetEase(Ease::OutQuart));
}

float DefaultWindowAnimation::Hide() {
    StopRunning();
    running_ = tweens_.CreateSequence();
    running_.SetTarget(rectTransform_ ? static_cast<const void*>(rectTransform_) : canvasGroup_);
    bool placed = false;
    // The first tween is appended and later ones join it, so they run together whichever of the
    // rectangle and canvas group exist.
    auto place = [&](Tween tween) {
        if (placed) {
            running_.Join(tween);
        } else {
            running_.Append(tween);
            placed = true;
        }
    };
    if (rectTransform_ && !reduced_) {
        place(TweenLocalY(tweens_, *rectTransform_, alive_, -OffscreenDistance(), DURATION)
                  .SetEase(Ease::InBack, kOvershoot));
        place(TweenScaleY(tweens_, *rectTransform_, alive_, SCALE, DURATION).SetEase(Ease::InQuart));
    }
    const float duration = reduced_ ? REDUCED_DURATION : DURATION;
    if (canvasGroup_)
        place(TweenGroupAlpha(tweens_, *canvasGroup_, alive_, 0.0f, duration).SetEase(Ease::InQuart));
    // With nothing to animate, the interval still gives the sequence the length of a normal exit.
    if (!placed) running_.AppendInterval(duration);
    return running_.Duration();
}

void DefaultWindowAnimation::StopRunning() {
    // A hide during the entrance's frame waits must not let the entrance start afterwards.
    if (dropIn_) host_.StopRoutine(std::exchange(dropIn_, {}));
    running_.Kill();
}

}  // namespace vora
