#include "ui/tabs/screen_container.hpp"

#include <cstdlib>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

float ScreenContainer::SlideDuration(int distance) {
    return kBaseDuration + kDurationPerScreen * static_cast<float>(distance);
}

RectTransform* ScreenContainer::Strip() const {
    return Object().GetComponent<RectTransform>();
}

Vec2 ScreenContainer::ScreenSize() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->Size() : Vec2{};
}

float ScreenContainer::Column(int index) const {
    const int count = static_cast<int>(Object().Children().size());
    return static_cast<float>(rightToLeft ? count - 1 - index : index);
}

void ScreenContainer::RefreshLayout() {
    RectTransform* strip = Strip();
    if (!strip) return;
    const Vec2 screen = ScreenSize();
    strip->SetSize({screen.x * static_cast<float>(Object().Children().size()), screen.y});
    // A new screen width moves the shown screen too (a slide under way ends on its own target).
    TweenEngine* tweens = ViewTweens::Current();
    if (currentIndex >= 0 && !(tweens && tweens->IsTweening(this)))
        strip->SetAnchoredPosition({-Column(currentIndex) * screen.x, 0.0f});
}

bool ScreenContainer::ShowScreen(int index, bool animate) {
    if (index == currentIndex) return false;
    RectTransform* strip = Strip();
    if (!strip) return false;
    // A switch before the first layout (at start-up) must already land on the right place.
    if (CheckResolutionChanged()) RefreshAndApplyChanges();

    const int distance = std::abs(index - currentIndex);
    const Vec2 target{-Column(index) * ScreenSize().x, 0.0f};
    currentIndex = index;
    if (pending_) StopRoutine(pending_);
    pending_ = {};

    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        strip->SetAnchoredPosition(target);
        // The completion still comes later than the switch, as it would after a tween.
        if (IsActiveAndEnabled()) {
            pending_ = StartRoutine([](ScreenContainer* self) -> Routine {
                co_await NextFrame();
                self->Complete();
            }(this));
        } else {
            Complete();
        }
        return true;
    }
    tweens->Kill(this);
    tweens
        ->To([strip] { return strip->AnchoredPosition(); },
             [strip](Vec2 p) { strip->SetAnchoredPosition(p); }, target,
             animate ? SlideDuration(distance) : 0.0f)
        .SetEase(Ease::OutBack)
        .SetTarget(this)
        .OnComplete([this] { Complete(); });
    return true;
}

void ScreenContainer::Complete() {
    pending_ = {};
    OnTransitionComplete.Dispatch(currentIndex);
}

void ScreenContainer::OnDestroy() {
    // The slide holds the strip and this container.
    if (TweenEngine* tweens = ViewTweens::Current()) tweens->Kill(this);
}

}  // namespace vora
