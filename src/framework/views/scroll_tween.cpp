/*
 * Eases a scroll list to a clamped position, tagging the tween with the list's address so later
 * calls can kill it.
 */
#include "framework/views/scroll_tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween/ease.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void TweenVerticalScroll(ScrollView& scroll, float position, bool animate) {
    position = std::clamp(position, 0.0f, 1.0f);
    const float current = std::clamp(scroll.VerticalNormalizedPosition(), 0.0f, 1.0f);
    const float difference = std::abs(position - current);
    TweenEngine* tweens = ViewTweens::Current();
    // Needed before a jump too, or the old tween would overwrite the new position.
    if (tweens) tweens->Kill(&scroll);
    if (difference <= kScrollJumpThreshold || !animate || !tweens) {
        scroll.SetVerticalNormalizedPosition(position);
        return;
    }
    ScrollView* target = &scroll;
    // From 1 to 0.25 the duration is 0.3 + 0.75 * 0.4 = 0.6.
    tweens
        ->To([target] { return target->VerticalNormalizedPosition(); },
             [target](float p) { target->SetVerticalNormalizedPosition(p); }, position,
             0.3f + difference * 0.4f)
        .SetEase(Ease::OutBack)
        .SetTarget(target);
}

// The tween keeps a raw pointer, so call this before the list is deleted.
void StopVerticalScroll(ScrollView* scroll) {
    if (TweenEngine* tweens = ViewTweens::Current(); tweens && scroll) tweens->Kill(scroll);
}

}  // namespace vora
