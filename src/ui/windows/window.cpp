/*
 * Runs a window's entrance and exit through an animation that is created on first use and then
 * kept. Both paths pass on the current reduced-motion setting, start the animation, call the
 * subclass hook and return the length in seconds. The window also leaves its mediation binder,
 * from OnDestroy or at the latest from the destructor.
 */
#include "ui/windows/window.hpp"

#include "engine/core/error.hpp"
#include "engine/runtime/scene_object.hpp"
#include "ui/windows/default_window_animation.hpp"

namespace vora {

Window::~Window() {
    // Windows whose Awake never ran get no OnDestroy.
    LeaveContext();
}

float Window::AnimateShow() {
    EnsureAnimation();
    animation_->SetReducedMotion(reducedMotion_);
    const float seconds = animation_->Show();
    OnShow();
    return seconds;
}

float Window::AnimateHide() {
    EnsureAnimation();
    animation_->SetReducedMotion(reducedMotion_);
    const float seconds = animation_->Hide();
    OnHide();
    return seconds;
}

CanvasGroup* Window::GetCanvasGroup() {
    if (!canvasGroupLooked_) {
        canvasGroup_ = Object().GetComponent<CanvasGroup>();
        // Only a hit is remembered, so a canvas group added after a failed lookup is still found.
        canvasGroupLooked_ = canvasGroup_ != nullptr;
    }
    return canvasGroup_;
}

RectTransform* Window::GetRectTransform() const {
    return Object().GetComponent<RectTransform>();
}

std::unique_ptr<IWindowAnimation> Window::GetAnimation() {
    return std::make_unique<DefaultWindowAnimation>(*this, GetRectTransform(), GetCanvasGroup(), Tweens(),
                                                    LifeWatch());
}

void Window::OnDestroy() {
    LeaveContext();
}

TweenEngine& Window::Tweens() const {
    if (!tweens_)
        throw GeneralError("[Windows] Window has no tween engine; show it through the WindowModel.");
    return *tweens_;
}

// Creation waits until the first show or hide because GetAnimation is virtual and the default one
// needs the tween engine to be set. The flag is set last, so after a throw the next call tries
// again.
void Window::EnsureAnimation() {
    if (initialized_) return;
    animation_ = GetAnimation();
    if (!animation_) throw GeneralError("[Windows] GetAnimation returned no animation.");
    initialized_ = true;
}

void Window::LeaveContext() {
    // A binder that died first has already let go of the view (IsRegistered is false then).
    if (binder_ && IsRegistered()) binder_->Unregister(*this);
    // Clearing the pointer makes the destructor's call do nothing when OnDestroy has already run.
    binder_ = nullptr;
}

}  // namespace vora
