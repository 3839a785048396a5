#pragma once
// An interface element that shows a texture as it is, typically the render target of a camera
// (the picture of another scene). Pointer forwarding into that scene is ForwardingRaycaster's job.
#include <optional>

#include "engine/scene/graphic.hpp"

namespace vora {

/// A texture stretched over the element's rectangle.
class RawImage : public Graphic {
public:
    TextureRef texture;
    /// Part of the texture to show, in texture pixels; the whole texture when unset.
    std::optional<Rect> source;
    /// The texture has no transparent pixels (a camera's picture): shown at full alpha it is copied
    /// over what is below instead of blended, which the software renderer does far faster.
    bool opaque = false;

    void DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) override {
        if (!texture) return;
        const bool copy = opaque && color.a == 255 && context.alpha >= 1.0f;
        context.DrawQuad(*texture, matrix, rect, color, copy ? BlendMode::Replace : BlendMode::Normal,
                         Flip::None, source);
    }
};

}  // namespace vora
