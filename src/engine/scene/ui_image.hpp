#pragma once
// An interface picture: a sprite stretched over the rectangle (or fitted inside it with
// preserveAspect), or the plain colour when it has no sprite.
#include "engine/scene/graphic.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

/// A sprite or a plain colour over the element's rectangle.
class UiImage : public Graphic {
public:
    Sprite sprite;
    /// Fits the sprite inside the rectangle, centred, instead of stretching it.
    bool preserveAspect = false;

    void DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) override;
    /// The part of the rectangle the picture covers.
    Rect2D DrawnRect(const Rect2D& rect) const;
};

}  // namespace vora
