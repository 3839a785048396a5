/*
 * Moves the highlight's scale and alpha towards the shown or the hidden state. Show and Hide first
 * kill the tweens keyed by this behaviour and then start from the values now on the object, so a
 * reversal halfway continues from there. Without a tween engine the end values are set at once,
 * and a missing transform or canvas group is skipped.
 */
#include "ui/tabs/tab_active_bg.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

CanvasGroup* TabActiveBg::Group() const {
    return Object().GetComponent<CanvasGroup>();
}

void TabActiveBg::StopTweens() {
    TweenEngine* tweens = ViewTweens::Current();
    // Keyed by this behaviour, which the tweens never outlive.
    if (tweens) tweens->Kill(this);
}

void TabActiveBg::Show(float duration) {
    StopTweens();
    Transform* transform = Object().GetComponent<Transform>();
    CanvasGroup* group = Group();
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        if (transform) transform->SetLocalScale({1, 1});
        if (group) group->alpha = 1.0f;
        return;
    }
    if (transform)
        tweens
            ->To([transform] { return transform->LocalScale(); },
                 [transform](Vec2 s) { transform->SetLocalScale(s); }, Vec2{1, 1}, duration)
            .SetEase(Ease::OutBack)
            .SetTarget(this);
    if (group)
        tweens->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, duration)
            .SetTarget(this);
}

// With TabToggle's timings the fade takes 0.1 s and the shrink 0.2 s, so the highlight is already
// transparent for the second half of the shrink.
void TabActiveBg::Hide(float scaleDuration, float fadeDuration) {
    StopTweens();
    Transform* transform = Object().GetComponent<Transform>();
    CanvasGroup* group = Group();
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        if (transform) transform->SetLocalScale({0, 0});
        if (group) group->alpha = 0.0f;
        return;
    }
    if (transform)
        tweens
            ->To([transform] { return transform->LocalScale(); },
                 [transform](Vec2 s) { transform->SetLocalScale(s); }, Vec2{0, 0}, scaleDuration)
            .SetTarget(this);
    if (group)
        tweens
            ->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, fadeDuration)
            .SetTarget(this);
}

// Swaps the two looks only; scale and alpha stay under the control of Show and Hide, so this may
// be called in the middle of a tween.
void TabActiveBg::SetGameplayMode(bool isGameplay) {
    if (menuGO) menuGO->SetActive(!isGameplay);
    if (gameplayGO) gameplayGO->SetActive(isGameplay);
}

void TabActiveBg::OnDestroy() {
    StopTweens();
}

}  // namespace vora
