/*
 * Turns a sprite's pixels into a rectangle around the object's origin and draws it there, or draws
 * nothing without a texture.
 */
#include "engine/scene/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

namespace vora {

void SpriteRenderer::SetAlpha(float alpha) {
    const float a = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    color.a = static_cast<std::uint8_t>(std::lround(a * 255.0f));
}

// A sprite of 200 by 100 pixels at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2,
// 1}. A density of zero or less counts as 100, which avoids dividing by zero.
Rect2D SpriteRenderer::LocalBounds() const {
    Vec2 extent = size.value_or(Vec2{});
    if (!size) {
        const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
        extent = sprite.PixelSize() * (1.0f / ppu);
    }
    return {-sprite.pivot.x * extent.x, -sprite.pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::Draw(DrawContext& context, const Affine2D& world) {
    if (!sprite) return;
    std::uint8_t flip = 0;
    if (flipX) flip |= static_cast<std::uint8_t>(Flip::Horizontal);
    if (flipY) flip |= static_cast<std::uint8_t>(Flip::Vertical);
    context.DrawQuad(*sprite.texture, world, LocalBounds(), color, blend, static_cast<Flip>(flip),
                     sprite.region);
}

}  // namespace vora
