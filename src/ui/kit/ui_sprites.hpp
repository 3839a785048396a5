#pragma once
// The interface's sprites: a file stem of assets/sprites ("icon_lock") rasterised at a pixel size.
// Every screen builder takes one; an empty source (headless tests) gives no sprites, and images
// then show their plain colour.
//
//   UiSprites sprites([&render](const std::string& name, int pixels) {
//       return render.SpriteTexture(name, pixels);
//   });
//   AddIcon(object, sprites, "icon_coin", 96, gold);
#include <functional>
#include <string>

#include "engine/render/texture.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

/// Resolves interface sprites by file stem and pixel size.
class UiSprites {
public:
    /// Loads the texture of a file stem at a square pixel size; may throw or return none.
    using Loader = std::function<TextureRef(const std::string& name, int pixels)>;

    /// No sprites.
    UiSprites() = default;
    explicit UiSprites(Loader loader) : loader_(std::move(loader)) {}

    /// Whether a loader is set.
    explicit operator bool() const { return static_cast<bool>(loader_); }

    /// The texture, or none without a loader or when it fails: a missing or broken sprite logs
    /// a warning and leaves a plain shape rather than no screen.
    TextureRef Texture(const std::string& name, int pixels) const;
    /// The texture as a whole-texture sprite (empty when there is none).
    Sprite Get(const std::string& name, int pixels) const;

private:
    Loader loader_;
};

}  // namespace vora
