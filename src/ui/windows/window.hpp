#pragma once
// Base of every window class: a modal pop-up that lives in the window layer and is shown and
// hidden through the WindowModel. A window is a mediated view: the factory registers each new
// window with the context, so its mediator starts with it.
//
// A window class picks its animation by overriding GetAnimation (DefaultWindowAnimation when it
// does not); one that fades in and out instead:
//
//   std::unique_ptr<IWindowAnimation> GetAnimation() override {
//       return std::make_unique<FadeWindowAnimation>(GetCanvasGroup(), Tweens(), LifeWatch());
//   }
#include <memory>

#include "engine/di/mediation_binder.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/core/vora_view.hpp"
#include "ui/windows/iwindow_animation.hpp"
#include "ui/windows/life_token.hpp"
#include "ui/windows/window_fade_mode.hpp"

namespace vora {

/// A modal pop-up with its own show and hide animation.
class Window : public Behaviour, public VoraView {
public:
    /// While on top, the dimming layer catches touches so nothing below can be touched.
    bool blockInput = true;
    /// How strongly the layer below dims while this window is on top.
    WindowFadeMode fadeMode = WindowFadeMode::Fade;
    /// While on top, a touch on the dimming layer (or the back key) closes the top window.
    bool hideOnFadeClick = false;
    /// Use fadeColor instead of the dimming layer's default colour.
    bool overrideFadeColor = false;
    /// Dimming colour when overrideFadeColor is set; its alpha is replaced by the fade mode's.
    TweenColor fadeColor{0.0f, 0.0f, 0.0f, 1.0f};

    Window() = default;
    ~Window() override;

    /// Makes sure the animation exists, starts its entrance, then calls OnShow; returns its seconds.
    float AnimateShow();
    /// Makes sure the animation exists, starts its exit, then calls OnHide; returns its seconds.
    float AnimateHide();

    /// The canvas group of the window's object, looked up on first use (none if it has none).
    CanvasGroup* GetCanvasGroup();
    /// The rectangle of the window's object, or none.
    RectTransform* GetRectTransform() const;
    /// The animation, none until the first show or hide.
    IWindowAnimation* Animation() const { return animation_.get(); }
    /// True once the animation has been created.
    bool Initialized() const { return initialized_; }

    /// The tween engine the animations run on; the WindowModel sets it before animating.
    void SetTweenEngine(TweenEngine* tweens) { tweens_ = tweens; }
    /// Whether the player asked for reduced motion; the WindowModel sets it before animating, and
    /// the animation follows it (a fade instead of a slide).
    void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    bool ReducedMotion() const { return reducedMotion_; }
    /// Expires when the window is destroyed.
    std::weak_ptr<const void> LifeWatch() const { return life_.Watch(); }
    /// Remembers the binder the window registered with, so it leaves it before it is destroyed.
    void RegisteredWith(MediationBinder& binder) { binder_ = &binder; }

protected:
    /// Creates the animation on first use; the base slides and stretches (DefaultWindowAnimation).
    virtual std::unique_ptr<IWindowAnimation> GetAnimation();
    /// Runs after the entrance has been started.
    virtual void OnShow() {}
    /// Runs after the exit has been started.
    virtual void OnHide() {}

    /// Unregisters from the context while the whole window still exists; overrides call it.
    void OnDestroy() override;

    /// The tween engine set by the model; throws GeneralError when none was set.
    TweenEngine& Tweens() const;

private:
    void EnsureAnimation();
    void LeaveContext();

    std::unique_ptr<IWindowAnimation> animation_;
    CanvasGroup* canvasGroup_ = nullptr;
    bool canvasGroupLooked_ = false;
    bool initialized_ = false;
    bool reducedMotion_ = false;
    TweenEngine* tweens_ = nullptr;
    MediationBinder* binder_ = nullptr;
    LifeToken life_;
};

}  // namespace vora
