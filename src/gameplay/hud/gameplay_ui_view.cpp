/*
 * Turns three state flags into what is on screen: the buttons slide and scale between their shown
 * and hidden places, and the prompt is switched on or off at once. The flags are set from outside,
 * and nothing moves until Refresh or RefreshPrompt is called after them.
 */
#include "gameplay/hud/gameplay_ui_view.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void GameplayUIView::OnDestroy() {
    // The tweens hold the bare pointer to the buttons, so they must end before it can go stale.
    if (TweenEngine* tweens = ViewTweens::Current(); tweens && buttons) tweens->Kill(buttons);
    SceneView::OnDestroy();
}

void GameplayUIView::Refresh() {
    if (!gameplayTab || gameplayWon)
        Hide();
    else
        Show();
    RefreshPrompt();
}

void GameplayUIView::RefreshPrompt() {
    if (continuePrompt) continuePrompt->SetActive(gameplayWon && !windowOpen);
}

void GameplayUIView::Show() {
    // Refresh never gets here after a win; this guards direct calls.
    if (gameplayWon) return;
    MoveButtons(1.0f, kShownY);
}

void GameplayUIView::Hide() {
    MoveButtons(0.0f, kHiddenY);
}

void GameplayUIView::MoveButtons(float scale, float y) {
    RectTransform* rect = buttons;
    if (!rect) return;
    TweenEngine* tweens = ViewTweens::Current();
    // Without a tween engine the buttons jump straight to their end state.
    if (!tweens) {
        rect->SetLocalScale({scale, scale});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        return;
    }
    // Stopped where they are, not completed: the new tweens start from there.
    tweens->Kill(rect);
    tweens
        ->To([rect] { return rect->LocalScale(); }, [rect](Vec2 s) { rect->SetLocalScale(s); },
             Vec2{scale, scale}, kDuration)
        .SetEase(Ease::OutBack)
        .SetTarget(rect);
    tweens
        ->To([rect] { return rect->AnchoredPosition().y; },
             [rect](float v) {
                 // Reads x anew at each step, so the tween drives y alone.
                 rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
             },
             y, kDuration)
        .SetEase(Ease::OutBack)
        .SetTarget(rect);
}

}  // namespace vora
