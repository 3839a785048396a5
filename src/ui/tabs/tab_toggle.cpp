/*
 * Animates a tab button between the looks given by two flags, active and gameplay mode. Changes of
 * state or colour end in Refresh, which works out the targets from the flags and moves the title
 * and the icon there in one sequence, while the highlight runs its own tweens. Refresh kills the
 * previous sequence first, so it can interrupt itself at any point and go on from what is on
 * screen.
 */
#include "ui/tabs/tab_toggle.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/views/view_tweens.hpp"
#include "ui/tabs/tab_active_bg.hpp"
#include "ui/tabs/tab_animation_const.hpp"

namespace vora {
namespace {

constexpr Color kInactiveGameplayIcon{255, 255, 255, 179};  // white, alpha 0.7

}  // namespace

// The highlight and the title start at zero scale, which matches the inactive state, so the first
// activation grows them from nothing.
void TabToggle::Awake() {
    VoraButton::Awake();
    if (activeBg)
        if (auto* t = activeBg->Object().GetComponent<Transform>()) t->SetLocalScale({0, 0});
    if (title)
        if (auto* t = title->Object().GetComponent<Transform>()) t->SetLocalScale({0, 0});
    if (activeBg) activeBg->SetGameplayMode(isGameplay);
}

void TabToggle::OnDestroy() {
    // The group holds the icon and the title.
    sequence.Kill();
    VoraButton::OnDestroy();
}

RectTransform* TabToggle::IconRect() const {
    return icon ? icon->Object().GetComponent<RectTransform>() : nullptr;
}

void TabToggle::SetActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    Refresh();
}

void TabToggle::SetGameplayMode(bool gameplay) {
    // Drops a switch-on that is still waiting; otherwise turning the mode on and quickly off again
    // could end with the late routine turning it back on.
    StopAllRoutines();
    // Only switching on is deferred. Switching off, or any change while the toggle is not active
    // and enabled, is applied directly instead of through a routine.
    if (!gameplay || !IsActiveAndEnabled()) {
        ApplyGameplayMode(gameplay);
        return;
    }
    StartRoutine([](TabToggle* self) -> Routine {
        co_await WaitForSeconds(TabAnimationConst::GAMEPLAY_MODE_DELAY);
        self->ApplyGameplayMode(true);
    }(this));
}

void TabToggle::ApplyGameplayMode(bool gameplay) {
    if (gameplay == isGameplay) return;
    isGameplay = gameplay;
    if (activeBg) activeBg->SetGameplayMode(isGameplay);
    Refresh();
}

void TabToggle::SetColors(Color normal, Color active) {
    normalColor = normal;
    activeColor = active;
    // The title needs only the active colour, since it is scaled to zero whenever the toggle is
    // inactive.
    if (title) title->color = active;
    Refresh();
}

void TabToggle::Refresh() {
    sequence.Kill();
    const float duration = TabAnimationConst::TOGGLE_ON_DURATION;
    if (activeBg) {
        if (isActive)
            activeBg->Show(duration);
        else
            activeBg->Hide(duration, TabAnimationConst::TOGGLE_OFF_DURATION);
    }
    // The title and the lifted icon belong to an active toggle in the menus. An active toggle in
    // gameplay mode gets title scale 0, icon height 0 and a white icon.
    const float titleScale = isActive && !isGameplay ? 1.0f : 0.0f;
    const float iconY = isActive && !isGameplay ? kActiveIconY : 0.0f;
    Color iconColor;
    if (isActive)
        iconColor = isGameplay ? Color::White() : activeColor;
    else
        iconColor = isGameplay ? kInactiveGameplayIcon : normalColor;

    Transform* titleTransform = title ? title->Object().GetComponent<Transform>() : nullptr;
    RectTransform* iconRect = IconRect();
    UiImage* image = icon;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        if (titleTransform) titleTransform->SetLocalScale({titleScale, titleScale});
        if (iconRect) iconRect->SetAnchoredPosition({iconRect->AnchoredPosition().x, iconY});
        if (image) image->color = iconColor;
        return;
    }
    sequence = tweens->CreateSequence();
    sequence.SetTarget(this);
    bool first = true;
    // The lift and the title pop overshoot when turning on; everything else keeps the default ease.
    auto add = [&](Tween tween, bool overshoot) {
        if (overshoot && isActive) tween.SetEase(Ease::OutBack);
        // The first tween is appended and the later ones join it, so they all run together and the
        // sequence lasts 0.2 s, not 0.6 s. The flag is needed because the title, the icon's
        // rectangle or the image may be missing, so any of them can be the first.
        if (first)
            sequence.Append(tween);
        else
            sequence.Join(tween);
        first = false;
    };
    if (titleTransform)
        add(tweens->To([titleTransform] { return titleTransform->LocalScale(); },
                       [titleTransform](Vec2 s) { titleTransform->SetLocalScale(s); },
                       Vec2{titleScale, titleScale}, duration),
            true);
    if (iconRect)
        add(tweens->To([iconRect] { return iconRect->AnchoredPosition().y; },
                       [iconRect](float y) {
                           // Only the height is animated; x is read again at each step, so a
                           // horizontal move made during the tween is kept.
                           iconRect->SetAnchoredPosition({iconRect->AnchoredPosition().x, y});
                       },
                       iconY, duration),
            true);
    if (image)
        add(tweens->To([image] { return image->color; }, [image](Color c) { image->color = c; }, iconColor,
                       duration),
            false);
}

}  // namespace vora
