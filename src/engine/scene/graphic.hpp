#pragma once
// Base of the drawn interface elements (UiImage, RawImage, UiText). A graphic draws inside the
// rectangle of its object's RectTransform, in hierarchy order under its canvas, and catches
// pointer rays over that rectangle while it is a raycast target.
#include "engine/render/color.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/draw_context.hpp"

namespace vora {

/// An interface element with a colour that can catch pointer rays.
class Graphic : public Behaviour {
public:
    /// Tint of the element; its alpha multiplies with the canvas groups above.
    Color color = Color::White();
    /// Whether pointer rays stop on this element.
    bool raycastTarget = true;

    /// Alpha of `color` as 0..1 (tweens of alpha use these).
    float Alpha() const { return static_cast<float>(color.a) / 255.0f; }
    void SetAlpha(float alpha);

    /// Draws the element; `matrix` maps the element's space to the context's, `rect` is its rectangle.
    virtual void DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) = 0;
    /// Whether a point of the element's space catches a ray; the whole rectangle by default.
    virtual bool HitTest(Vec2 local, const Rect2D& rect) const { return rect.Contains(local); }
};

}  // namespace vora
