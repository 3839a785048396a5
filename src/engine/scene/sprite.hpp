#pragma once
// A picture to show: a texture, optionally a region of it, and how many of its pixels make one
// scene unit when it is drawn in the world.
#include <optional>

#include "engine/render/geometry.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/vec2.hpp"

namespace vora {

/// A texture (or part of one) with its world size and centre.
struct Sprite {
    TextureRef texture;
    /// Part of the texture in texture pixels; the whole texture when unset.
    std::optional<Rect> region;
    /// Texture pixels per scene unit for world-space renderers.
    float pixelsPerUnit = 100.0f;
    /// Point of the picture that sits on the object's origin, as a fraction of its size.
    Vec2 pivot{0.5f, 0.5f};

    explicit operator bool() const { return texture != nullptr; }
    /// Size of the picture in texture pixels.
    Vec2 PixelSize() const {
        if (region) return {static_cast<float>(region->w), static_cast<float>(region->h)};
        return texture ? Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                       : Vec2{};
    }
};

}  // namespace vora
