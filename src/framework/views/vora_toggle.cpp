/*
 * Keeps a switch's background colour and knob position in step with isActive. Clicks, SetActive
 * and SetActiveColor change the state and then call Refresh, which tweens both parts to it, or
 * sets them at once when no tween engine is installed. Tweens are tagged with the part they move,
 * so Refresh can complete the earlier ones and OnDestroy can kill them.
 */
#include "framework/views/vora_toggle.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void VoraToggle::Awake() {
    // Must be read before Refresh, which may move the knob away from its authored place.
    if (button) startX = button->LocalPosition().x;
    VoraButton::Awake();
    Refresh();
}

void VoraToggle::OnEnable() {
    // Paired with the disconnect in OnDisable, so switching the object off and on does not add a
    // second listener that would flip the state back.
    handleClick_ = OnClick.AddListener([this] { HandleClick(); });
}

void VoraToggle::OnDisable() {
    handleClick_.Disconnect();
}

void VoraToggle::OnDestroy() {
    // The tweens hold the background and the knob.
    if (TweenEngine* tweens = ViewTweens::Current()) {
        tweens->Kill(background);
        tweens->Kill(button);
    }
    VoraButton::OnDestroy();
}

void VoraToggle::HandleClick() {
    if (!toggleOnClick) return;
    isActive = !isActive;
    Refresh();
}

void VoraToggle::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    Refresh();
}

void VoraToggle::SetActiveColor(Color color) {
    activeColor = color;
    Refresh();
}

void VoraToggle::Refresh() {
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        // Without an engine the switch still shows its state, just without the motion.
        if (background) background->color = isActive ? activeColor : inactiveColor;
        if (button) button->SetLocalPosition({isActive ? -startX : startX, button->LocalPosition().y});
        return;
    }
    if (background) {
        tweens->Complete(background);
        UiImage& image = *background;
        tweens
            ->To([&image] { return image.color; }, [&image](Color c) { image.color = c; },
                 isActive ? activeColor : inactiveColor, kSlideDuration)
            .SetTarget(&image);
    }
    if (button) {
        // Completed rather than killed: a squash stopped halfway would leave the knob deformed,
        // and the next one would take that as its resting scale.
        tweens->Complete(button);
        RectTransform& knob = *button;
        tweens
            ->To([&knob] { return knob.LocalPosition().x; },
                 [&knob](float x) {
                     // Reads y afresh at each step, so the slide changes x alone.
                     knob.SetLocalPosition({x, knob.LocalPosition().y});
                 },
                 isActive ? -startX : startX, kSlideDuration)
            .SetEase(Ease::OutBack)
            .SetTarget(&knob);
        // Two yoyo loops of 0.125 s squash the knob and bring it back within the 0.25 s slide.
        tweens
            ->To([&knob] { return knob.LocalScale(); }, [&knob](Vec2 s) { knob.SetLocalScale(s); },
                 Vec2{1.2f, 0.8f}, kSquashDuration)
            .SetLoops(2, LoopType::Yoyo)
            .SetEase(Ease::Linear)
            .SetTarget(&knob);
    }
}

}  // namespace vora
