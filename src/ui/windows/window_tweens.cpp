/*
 * Builds tweens for one property of a scene object: vertical position, vertical scale, alpha or
 * colour. Each hands the engine a getter and a setter that hold a raw pointer plus a life watch,
 * so a tween still running after the watch expires reads a fixed value and writes nothing. The
 * animated object is set as the tween's target, by which a caller can find and kill it, as
 * WindowFade does with its image.
 */
#include "ui/windows/window_tweens.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vora {
namespace {

std::uint8_t ToByte(float value) {
    if (!(value > 0.0f)) return 0;  // NaN lands here too
    // Caps at 1 and rounds to the nearest byte: 0.5 gives 127.5 and so 128, and 1.5 gives 255.
    return static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * 255.0f));
}

}  // namespace

// `alive` must expire no later than `transform` is destroyed, since it alone guards the raw
// pointer.
Tween TweenLocalY(TweenEngine& tweens, Transform& transform, std::weak_ptr<const void> alive, float end,
                  float duration) {
    Transform* t = &transform;
    Tween tween = tweens.To([t, alive] { return alive.expired() ? 0.0f : t->LocalPosition().y; },
                            [t, alive](float y) {
                                if (alive.expired()) return;
                                // x is read afresh at each step, so a change made to it during the
                                // tween is kept.
                                t->SetLocalPosition({t->LocalPosition().x, y});
                            },
                            end, duration);
    tween.SetTarget(t);
    return tween;
}

Tween TweenScaleY(TweenEngine& tweens, Transform& transform, std::weak_ptr<const void> alive, float end,
                  float duration) {
    Transform* t = &transform;
    Tween tween = tweens.To([t, alive] { return alive.expired() ? 1.0f : t->LocalScale().y; },
                            [t, alive](float y) {
                                if (alive.expired()) return;
                                t->SetLocalScale({t->LocalScale().x, y});
                            },
                            end, duration);
    tween.SetTarget(t);
    return tween;
}

Tween TweenGroupAlpha(TweenEngine& tweens, CanvasGroup& group, std::weak_ptr<const void> alive, float end,
                      float duration) {
    CanvasGroup* g = &group;
    Tween tween = tweens.To([g, alive] { return alive.expired() ? 0.0f : g->alpha; },
                            [g, alive](float a) {
                                if (!alive.expired()) g->alpha = a;
                            },
                            end, duration);
    tween.SetTarget(g);
    return tween;
}

Tween TweenGraphicAlpha(TweenEngine& tweens, Graphic& graphic, std::weak_ptr<const void> alive, float end,
                        float duration) {
    Graphic* g = &graphic;
    Tween tween = tweens.To([g, alive] { return alive.expired() ? 0.0f : g->Alpha(); },
                            [g, alive](float a) {
                                if (!alive.expired()) g->SetAlpha(a);
                            },
                            end, duration);
    tween.SetTarget(g);
    return tween;
}

Tween TweenGraphicColor(TweenEngine& tweens, Graphic& graphic, std::weak_ptr<const void> alive,
                        const TweenColor& end, float duration) {
    Graphic* g = &graphic;
    Tween tween = tweens.To([g, alive] { return alive.expired() ? TweenColor{} : ToTweenColor(g->color); },
                            [g, alive](TweenColor c) {
                                // Writes all four channels, so an alpha tween running on the same
                                // graphic would compete with it.
                                if (!alive.expired()) g->color = FromTweenColor(c);
                            },
                            end, duration);
    tween.SetTarget(g);
    return tween;
}

TweenColor ToTweenColor(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Undoes ToTweenColor: byte 128 becomes about 0.502 there and rounds back to 128 here.
Color FromTweenColor(const TweenColor& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace vora
