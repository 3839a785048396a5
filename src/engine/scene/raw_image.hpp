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

    void DrawGraphic(DrawContext& context, const Affine2D& matrix, const Rect2D& rect) override {
        if (texture) context.DrawQuad(*texture, matrix, rect, color, BlendMode::Normal, Flip::None, source);
    }
};

}  // namespace vora
