/*
 * Draws a sprite in the element's rectangle, shrunk to keep its proportions if asked, or fills the
 * rectangle with the colour when there is no sprite.
 */
#include "engine/scene/ui_image.hpp"

namespace vora {

Rect2D UiImage::DrawnRect(const Rect2D& rect) const {
    const Vec2 pixels = sprite.PixelSize();
    if (!preserveAspect || !sprite || !(pixels.x > 0) || !(pixels.y > 0) || !(rect.height > 0)) return rect;
    const float aspect = pixels.x / pixels.y;
    // A square sprite in a 300 by 100 rectangle has 3 > 1, so it is drawn 100 wide and starts 100
    // in from the left.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

void UiImage::DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) {
    if (sprite)
        context.DrawQuad(*sprite.texture, matrix, DrawnRect(rect), color, BlendMode::Normal, Flip::None,
                         sprite.region);
    else
        context.FillQuad(matrix, rect, color);
}

}  // namespace vora
