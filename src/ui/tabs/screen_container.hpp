#pragma once
// The horizontal strip of screens. Its children are the screens in sibling order, each one canvas
// wide; showing a screen slides the strip so that the screen fills the parent rectangle. The
// strip re-sizes itself to (parent width x screen count, parent height) whenever the screen size
// changes.
#include "engine/di/signal.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/utils/layout_behaviour.hpp"

namespace vora {

class RectTransform;

/// Slides between its child screens.
class ScreenContainer : public LayoutBehaviour {
public:
    /// Seconds of a slide: kBaseDuration + kDurationPerScreen x screens travelled.
    static constexpr float kBaseDuration = 0.25f;
    static constexpr float kDurationPerScreen = 0.05f;

    /// Strip position of the screen shown last; -1 before the first switch.
    int currentIndex = -1;
    /// The screens lie right to left: the first child is the rightmost column (a right-to-left
    /// language), so the strip slides the other way.
    bool rightToLeft = false;
    /// Raised with currentIndex when a slide has finished.
    Signal<int> OnTransitionComplete;

    /// Starts the slide to the screen at `index`; false when it is the current one.
    bool ShowScreen(int index, bool animate = true);
    /// Seconds a slide across `distance` screens takes.
    static float SlideDuration(int distance);
    /// The size of the rectangle the strip lives in (one screen).
    Vec2 ScreenSize() const;

protected:
    void RefreshLayout() override;
    void OnDestroy() override;

private:
    RectTransform* Strip() const;
    /// Strip offset (in screens) of the child at `index`.
    float Column(int index) const;
    void Complete();

    RoutineHandle pending_;
};

}  // namespace vora
