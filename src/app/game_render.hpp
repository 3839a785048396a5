#pragma once
// The game's drawing for the whole run, on the application's renderer: fonts and texts, textures,
// the render pass, and the sprites the screens and the tiles are drawn with. Made by Start in the
// first start hook, once the renderer exists; the main scene, the gallery and the editor draw with it.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/app/application.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/font_chain.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/scene/render_pass.hpp"
#include "gameplay/views/tile_sprite_source.hpp"

namespace vora {

/// The drawing side of the run.
struct GameRender {
    std::unique_ptr<FontChain> fonts;
    /// None when no font could be opened: texts stay off.
    std::unique_ptr<TextRenderer> texts;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<RenderPass> renderPass;
    /// The renderer of the run (the gameplay picture is made on it).
    RenderDevice* device = nullptr;
    /// The tiles' sprites for the gameplay scene and the editor.
    std::unique_ptr<TileSpriteLoader> tileSpriteLoader;

    /// Makes everything above for `app`'s renderer, with the sprites of `resources`.
    void Start(Application& app, const Resources& resources);

    /// A sprite file of assets/sprites rasterised at `pixels` square (cached); none, with one error
    /// line a name, when it cannot be loaded.
    TextureRef SpriteTexture(const std::string& name, int pixels);

private:
    std::filesystem::path spritesDir_;
    /// Sprites that could not be loaded (each logged once).
    std::set<std::string> missingSprites_;
};

}  // namespace vora
