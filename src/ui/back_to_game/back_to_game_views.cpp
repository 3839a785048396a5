/*
 * Moves and fades the notice between its resting place and a hidden place below it. Show and Hide
 * both go through Animate, which switches touch handling at once and then either jumps to the end
 * state or starts two tweens tagged with the view.
 */
#include "ui/back_to_game/back_to_game_views.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void BackToGameView::OnDestroy() {
    // The tweens hold raw pointers to the rectangle and the canvas group, so they must not outlive
    // the view.
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
    SceneView::OnDestroy();
}

void BackToGameView::Show(bool animate) {
    Animate(0.0f, 1.0f, true, animate);
}

void BackToGameView::Hide(bool animate) {
    Animate(-kHiddenDrop, 0.0f, false, animate);
}

void BackToGameView::Animate(float drop, float alpha, bool showing, bool animate) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    CanvasGroup* group = Object().GetComponent<CanvasGroup>();
    if (!rect || !group) return;
    // The resting height is read once, before the first move; reading it again later could pick up
    // a lowered or half-way position.
    if (!cached_) {
        startY_ = rect->AnchoredPosition().y;
        cached_ = true;
    }
    shown_ = showing;
    group->interactable = showing;
    group->blocksRaycasts = showing;
    const float y = startY_ + drop;
    TweenEngine* tweens = ViewTweens::Current();
    // Ends a slide still running, which would otherwise write the same position and alpha as the
    // new one.
    if (tweens) tweens->Kill(this);
    if (!animate || !tweens) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        group->alpha = alpha;
        return;
    }
    // Showing fades in during the first 0.125 s; hiding waits 0.125 s and fades during the rest.
    const float half = DURATION / 2.0f;
    tweens
        ->To([rect] { return rect->AnchoredPosition().y; },
             [rect](float v) {
                 rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
             },
             y, DURATION)
        .SetEase(showing ? Ease::OutBack : Ease::InBack, 3.0f)
        .SetTarget(this);
    tweens->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, half)
        .SetDelay(showing ? 0.0f : half)
        .SetTarget(this);
}

}  // namespace vora
