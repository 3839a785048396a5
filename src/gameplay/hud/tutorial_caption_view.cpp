/*
 * Fades the caption through its canvas group's alpha, with the view itself as the tween's target.
 * The shown flag changes at once, ahead of the fade, and Hide leaves the text in place so that it
 * stays readable while it fades out.
 */
#include "gameplay/hud/tutorial_caption_view.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/views/view_tweens.hpp"
#include "ui/kit/ui_labels.hpp"

namespace vora {

void TutorialCaptionView::OnDestroy() {
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
    SceneView::OnDestroy();
}

void TutorialCaptionView::Show(const std::string& captionKey) {
    shown_ = true;
    if (text) SetTextKey(*text, captionKey);
    FadeTo(1.0f);
}

void TutorialCaptionView::Hide() {
    shown_ = false;
    FadeTo(0.0f);
}

void TutorialCaptionView::FadeTo(float alpha) {
    CanvasGroup* group = Object().GetComponent<CanvasGroup>();
    if (!group) return;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        group->alpha = alpha;
        return;
    }
    // The new fade starts from the current alpha, so a change of direction midway does not jump.
    tweens->Kill(this);
    tweens->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, kFadeSeconds)
        .SetTarget(this);
}

}  // namespace vora
