#pragma once
// What a renderer or graphic needs to draw itself: the device, the map from its space to the
// target's pixels, and the shared helpers (a white texture for plain colours, the text renderer).
#include <optional>

#include "engine/render/render_device.hpp"
#include "engine/scene/affine2d.hpp"

namespace vora {

class TextRenderer;

/// State of one drawing walk (a camera or a canvas).
struct DrawContext {
    RenderDevice& device;
    /// Scene or canvas space to target pixels (y down).
    Affine2D toTarget;
    /// Target pixels per unit of that space (text is rasterised at this density).
    float pixelsPerUnit = 1.0f;
    /// Alpha of the canvas groups above the element being drawn.
    float alpha = 1.0f;
    /// A white texture for rotated plain-colour quads.
    const Texture* white = nullptr;
    /// Renders texts; none leaves texts undrawn.
    TextRenderer* text = nullptr;

    /// Draws `texture` over `local` (a rectangle of the space `matrix` maps to the context's space),
    /// rotated, scaled and mirrored as the combined map says.
    void DrawQuad(const Texture& texture, const Affine2D& matrix, const Rect2D& local, Color tint,
                  BlendMode blend = BlendMode::Normal, Flip flip = Flip::None,
                  const std::optional<Rect>& source = std::nullopt);
    /// A plain-colour quad with the same placement rules.
    void FillQuad(const Affine2D& matrix, const Rect2D& local, Color color,
                  BlendMode blend = BlendMode::Normal);
    /// The tint with the group alpha applied.
    Color Faded(Color tint) const;
};

/// Screen-pixel bounds of a rectangle of a space (clips, hit areas).
Rect PixelBounds(const Affine2D& toPixels, const Rect2D& local);

}  // namespace vora
