#pragma once
// The standard window animation: the window drops in from above stretched tall and fades in, then
// settles with a bounce; it leaves downwards the same way.
#include <memory>

#include "engine/runtime/behaviour.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_engine.hpp"
#include "ui/windows/iwindow_animation.hpp"

namespace vora {

/// Slide, stretch and fade of a window's rectangle and canvas group.
class DefaultWindowAnimation final : public IWindowAnimation {
public:
    static constexpr float DURATION = 0.3f;
    static constexpr float SCALE = 1.5f;
    /// Overshoot of the Back eases of the slide.
    static constexpr float kOvershoot = 2.0f;
    /// Frames the entrance waits, invisible, so the window's layout has settled first.
    static constexpr int kSettleFrames = 3;
    /// The fade in and out that replace the slide under reduced motion.
    static constexpr float REDUCED_DURATION = 0.15f;

    /// `host` runs the entrance's frame waits (the window itself); `alive` expires with the window.
    DefaultWindowAnimation(Behaviour& host, RectTransform* rectTransform, CanvasGroup* canvasGroup,
                           TweenEngine& tweens, std::weak_ptr<const void> alive);

    /// Hides the window (alpha 0) at once and starts the drop-in three frames later; returns 0.3.
    float Show() override;
    /// Slides the window down and out while it stretches and fades; returns 0.3.
    float Hide() override;

    void SetReducedMotion(bool reduced) override { reduced_ = reduced; }

    /// Half the sum of the parent's and the window's vertical size deltas; 0 without both.
    float OffscreenDistance() const;

private:
    static Routine DropIn(DefaultWindowAnimation* self);
    void StartDropIn();
    void StopRunning();

    Behaviour& host_;
    RectTransform* rectTransform_;
    RectTransform* parentRectTransform_;
    CanvasGroup* canvasGroup_;
    TweenEngine& tweens_;
    std::weak_ptr<const void> alive_;
    RoutineHandle dropIn_;
    Sequence running_;
    bool reduced_ = false;
};

}  // namespace vora
