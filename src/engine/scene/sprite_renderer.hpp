#pragma once
// A sprite in the world: its size is the sprite's pixels over its pixels-per-unit (or `size`),
// centred on the sprite's pivot at the object's origin.
#include <optional>

#include "engine/scene/renderer.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

/// Draws one sprite, tinted, mirrored and blended as asked.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    /// Tint; alpha 0 hides the sprite.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Normal;
    /// Size in scene units instead of the sprite's own.
    std::optional<Vec2> size;

    /// Alpha of `color` as 0..1.
    float Alpha() const { return static_cast<float>(color.a) / 255.0f; }
    void SetAlpha(float alpha);
    /// The drawn rectangle in the object's space.
    Rect2D LocalBounds() const;

    void Draw(DrawContext& context, const Affine2D& world) override;
};

}  // namespace vora
