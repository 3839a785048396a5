#pragma once
// The shared dimming layer: a full-screen image in the window layer that the WindowModel keeps
// directly below the top window. It takes the top window's fade colour, catches touches while
// that window blocks input, and a touch on it closes the top window when that window allows it.
// Its tweens run on real time, so it fades while the game is paused.
//
// Scene set-up: an object under the window layer with a stretched RectTransform, a UiImage and
// then this behaviour (the image is switched off when the behaviour is created).
#include <memory>

#include "engine/di/signal.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/pointer_event.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/tween/tween_engine.hpp"
#include "ui/windows/life_token.hpp"

namespace vora {

class Window;

/// The dimming layer below the top window.
class WindowFade : public Behaviour, public PointerClickHandler {
public:
    /// Delay of the colour tween when a window is on top, in seconds.
    static constexpr float kColorDelay = 0.1f;

    /// Seconds of every colour or alpha tween of the layer.
    float fadeDuration = 0.15f;
    /// Alpha for WindowFadeMode::Fade: dark enough that the screen below reads as background, not as
    /// text beside the window.
    float fadeAmount = 0.8f;
    /// Dimming colour unless the top window overrides it.
    TweenColor defaultFadeColor{0.0f, 0.0f, 0.0f, 1.0f};

    /// Raised by each refresh with at least one window open.
    Signal<> OnShow;
    /// Raised by each refresh with no window open.
    Signal<> OnHide;
    /// Raised by a click on the layer while HideOnClick is set.
    Signal<> OnClick;

    /// The top window's hideOnFadeClick, as of the last refresh with windows open.
    bool HideOnClick() const { return hideOnClick_; }
    /// The layer's image, looked up on first use.
    UiImage* Image();

    /// Places the layer below the top window and fades it to that window's colour, or out when
    /// `count` is 0.
    void Refresh(int count, Window* top);
    /// The dimming colour a window asks for: its own or the default, with its fade mode's alpha.
    TweenColor FadeColorOf(const Window& window) const;

    /// Raises OnClick when HideOnClick is set (touches and the back key come here).
    void Click();
    void OnPointerClick(const PointerEventData& event) override;

    /// The engine the layer's tweens run on; without one, changes apply at once.
    void SetTweenEngine(TweenEngine* tweens) { tweens_ = tweens; }
    /// Expires when the layer is destroyed.
    std::weak_ptr<const void> LifeWatch() const { return life_.Watch(); }

protected:
    void Awake() override;

private:
    void Place(int count, Window* top);

    bool hideOnClick_ = false;
    UiImage* image_ = nullptr;
    TweenEngine* tweens_ = nullptr;
    LifeToken life_;
};

}  // namespace vora
