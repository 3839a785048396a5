/*
 * Moves the bar between its menu and gameplay looks and in and out of view. The setters change the
 * flags isGameplay and isVisible, and Refresh derives height, position and colour from both, so
 * changing one keeps the other. Tweens carry the bar as their target, which lets a new Refresh or
 * the bar's destruction stop them.
 */
#include "ui/tabs/bottom_bar.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void BottomBar::Awake() {
    // Read before the base Awake and before a Refresh can write gameplayColor into the background,
    // which would otherwise be saved as the menu colour.
    if (background) normalColor = background->color;
    SceneView::Awake();
}

void BottomBar::OnDestroy() {
    // The tweens hold raw pointers to the rectangle and the image, so they have to stop before
    // those go away.
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
    SceneView::OnDestroy();
}

void BottomBar::SetGameplayMode(bool gameplay, bool immediate) {
    // Drops an entry into gameplay mode that is still waiting; otherwise a quick change back to a
    // menu tab would be overruled when it resumed.
    StopAllRoutines();
    // An inactive bar takes the new mode at once instead of starting a routine.
    if (!gameplay || immediate || !IsActiveAndEnabled()) {
        isGameplay = gameplay;
        Refresh();
        return;
    }
    StartRoutine([](BottomBar* self) -> Routine {
        co_await WaitForSeconds(0.0);
        self->isGameplay = true;
        self->Refresh();
    }(this));
}

void BottomBar::SetVisible(bool visible) {
    isVisible = visible;
    Refresh();
}

void BottomBar::Refresh() {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    const float height = isGameplay ? kGameplayHeight : kMenuHeight;
    const float y = isVisible ? 0.0f : kHiddenY;
    const Color color = isGameplay ? gameplayColor : normalColor;
    UiImage* image = background;
    TweenEngine* tweens = ViewTweens::Current();
    // Without a tween engine the end values are written directly.
    if (!tweens) {
        if (rect) {
            rect->SetSizeDelta({rect->SizeDelta().x, height});
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        }
        if (image) image->color = color;
        return;
    }
    tweens->Kill(this);
    if (rect) {
        tweens
            ->To([rect] { return rect->SizeDelta().y; },
                 [rect](float h) {
                     // The width is read anew at each step, so the tween changes nothing but the
                     // height.
                     rect->SetSizeDelta({rect->SizeDelta().x, h});
                 },
                 height, kDuration)
            .SetTarget(this);
        tweens
            ->To([rect] { return rect->AnchoredPosition().y; },
                 [rect](float v) {
                     rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
                 },
                 y, kDuration)
            .SetTarget(this);
    }
    if (image)
        tweens->To([image] { return image->color; }, [image](Color c) { image->color = c; }, color, kDuration)
            .SetTarget(this);
}

}  // namespace vora
