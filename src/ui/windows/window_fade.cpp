/*
 * Keeps one image just below the top window and fades it to suit that window. Each refresh moves
 * the layer, stops the image's running tween, then either fades out and switches the image off or
 * fades to the top window's colour, and finally tells the listeners. A click is passed on only if
 * the last refresh with a window open allowed it.
 */
#include "ui/windows/window_fade.hpp"

#include <algorithm>

#include "framework/core/action_extensions.hpp"
#include "ui/windows/sibling_order.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/window_tweens.hpp"

namespace vora {

UiImage* WindowFade::Image() {
    if (!image_) image_ = Object().GetComponent<UiImage>();
    return image_;
}

void WindowFade::Awake() {
    if (UiImage* image = Image()) image->SetEnabled(false);
}

TweenColor WindowFade::FadeColorOf(const Window& window) const {
    float alpha = 0.0f;
    switch (window.fadeMode) {
        case WindowFadeMode::None:
            alpha = 0.0f;
            break;
        case WindowFadeMode::Fade:
            alpha = fadeAmount;
            break;
        case WindowFadeMode::Full:
            alpha = 1.0f;
            break;
    }
    TweenColor color = window.overrideFadeColor ? window.fadeColor : defaultFadeColor;
    // Replaces the alpha of either colour, so an override's own alpha has no effect: the default
    // black with Fade and a fadeAmount of 0.5 gives 0, 0, 0, 0.5.
    color.a = alpha;
    return color;
}

void WindowFade::Place(int count, Window* top) {
    SceneObject& self = Object();
    SceneObject* parent = self.Parent();
    if (!parent) return;
    // Right below the top window itself: a count-based position goes wrong while windows that
    // are no longer on the stack still sit in the layer (they wait for their destruction).
    if (count > 0 && top && top->Object().Parent() == parent) {
        // Counts the siblings before the top window without the layer itself: for children A,
        // layer, B with B on top the index is 1, which leaves the layer between A and B.
        std::size_t index = 0;
        for (SceneObject* child : parent->Children()) {
            if (child == &top->Object()) break;
            if (child != &self) ++index;
        }
        SetSiblingIndex(self, index);
        return;
    }
    // The clamp keeps a count of 0 from turning into a huge unsigned index.
    SetSiblingIndex(self, static_cast<std::size_t>(std::max(count - 1, 0)));
}

void WindowFade::Refresh(int count, Window* top) {
    Place(count, top);
    UiImage* image = Image();
    // Ends the previous refresh's tween, which would otherwise go on writing the colour alongside
    // the new one.
    if (image && tweens_ && tweens_->IsTweening(image)) tweens_->Kill(image);

    if (count <= 0 || !top) {
        if (image) {
            // Stops catching touches at once, while the image stays enabled until the fade-out
            // ends.
            image->raycastTarget = false;
            if (tweens_) {
                std::weak_ptr<const void> alive = life_.Watch();
                TweenGraphicAlpha(*tweens_, *image, alive, 0.0f, fadeDuration)
                    .SetUpdate(true)
                    .OnComplete([image, alive] {
                        if (!alive.expired()) image->SetEnabled(false);
                    });
            } else {
                image->SetAlpha(0.0f);
                image->SetEnabled(false);
            }
        }
        ActionExtensions::Dispatch(OnHide);
        return;
    }

    if (image) {
        image->SetEnabled(true);
        const TweenColor color = FadeColorOf(*top);
        if (tweens_) {
            TweenGraphicColor(*tweens_, *image, life_.Watch(), color, fadeDuration)
                .SetDelay(kColorDelay)
                .SetUpdate(true);
        } else {
            image->color = FromTweenColor(color);
        }
        image->raycastTarget = top->blockInput;
    }
    hideOnClick_ = top->hideOnFadeClick;
    ActionExtensions::Dispatch(OnShow);
}

void WindowFade::Click() {
    if (hideOnClick_) ActionExtensions::Dispatch(OnClick);
}

void WindowFade::OnPointerClick(const PointerEventData& /*event*/) {
    Click();
}

}  // namespace vora
