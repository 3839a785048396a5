#pragma once
// Tweens of window parts. Each is keyed (SetTarget) by the part it drives and holds a watch of
// its owner's life token, so a tween that outlives the window does nothing instead of writing
// into a destroyed component.
#include <memory>

#include "engine/render/color.hpp"
#include "engine/scene/canvas_group.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_engine.hpp"

namespace vora {

/// The local y of the transform to `end`.
Tween TweenLocalY(TweenEngine& tweens, Transform& transform, std::weak_ptr<const void> alive, float end,
                  float duration);
/// The y scale of the transform to `end`.
Tween TweenScaleY(TweenEngine& tweens, Transform& transform, std::weak_ptr<const void> alive, float end,
                  float duration);
/// The canvas group's alpha to `end`.
Tween TweenGroupAlpha(TweenEngine& tweens, CanvasGroup& group, std::weak_ptr<const void> alive, float end,
                      float duration);
/// The graphic's alpha to `end`, keeping its colour.
Tween TweenGraphicAlpha(TweenEngine& tweens, Graphic& graphic, std::weak_ptr<const void> alive, float end,
                        float duration);
/// The graphic's colour (alpha included) to `end`.
Tween TweenGraphicColor(TweenEngine& tweens, Graphic& graphic, std::weak_ptr<const void> alive,
                        const TweenColor& end, float duration);

/// 8-bit colour to 0..1 floats and back (rounded, clamped).
TweenColor ToTweenColor(Color color);
Color FromTweenColor(const TweenColor& color);

}  // namespace vora
