/*
 * Slides the bar between y 0 and kHiddenY with a tween keyed to this view, the key by which a
 * later slide or destruction cancels it.
 */
#include "ui/tabs/top_bar.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void TopBar::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
    SceneView::OnDestroy();
}

void TopBar::SetVisible(bool visible) {
    // Stored before the early returns, so IsVisible tells the requested state, even while the bar
    // is still moving.
    visible_ = visible;
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!rect) return;
    const float y = visible ? 0.0f : kHiddenY;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        return;
    }
    // A slide still under way would write the same y as the new one.
    tweens->Kill(this);
    tweens
        ->To([rect] { return rect->AnchoredPosition().y; },
             [rect](float v) {
                 rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
             },
             y, kDuration)
        .SetEase(Ease::OutBack)
        .SetTarget(this);
}

}  // namespace vora
