#pragma once
// A plain fade of the window's canvas group.
#include <memory>

#include "engine/scene/canvas_group.hpp"
#include "engine/tween/tween_engine.hpp"
#include "ui/windows/iwindow_animation.hpp"

namespace vora {

/// Fades the window in and out.
class FadeWindowAnimation final : public IWindowAnimation {
public:
    static constexpr float DURATION = 0.2f;

    /// `alive` expires with the window.
    FadeWindowAnimation(CanvasGroup* canvasGroup, TweenEngine& tweens, std::weak_ptr<const void> alive);

    /// Alpha from 0 to 1; returns 0.2.
    float Show() override;
    /// Alpha to 0; returns 0.2.
    float Hide() override;

private:
    float FadeTo(float alpha);

    CanvasGroup* canvasGroup_;
    TweenEngine& tweens_;
    std::weak_ptr<const void> alive_;
    Tween running_;
};

}  // namespace vora
