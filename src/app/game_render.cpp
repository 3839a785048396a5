/*
 * Sets up the run's drawing in dependency order and serves sprites from the texture cache.
 * Failures with fonts or a sprite are logged and leave a null, so drawing goes on without them.
 */
#include "app/game_render.hpp"

#include "engine/core/log.hpp"

namespace vora {

void GameRender::Start(Application& app, const Resources& resources) {
    try {
        fonts = FontChain::System();
        // If this throws, `fonts` stays set while `texts` is null, so each needs its own test.
        texts = std::make_unique<TextRenderer>(app.Renderer(), *fonts);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Render] Texts are off: ") + e.what());
    }
    textures = std::make_unique<TextureCache>(app.Renderer());
    device = &app.Renderer();
    spritesDir_ = resources.Root() / "sprites";
    tileSpriteLoader = std::make_unique<TileSpriteLoader>(*textures, spritesDir_, 128);
    RenderPassOptions options;
    options.present = false;  // the application presents after its screenshots
    renderPass = std::make_unique<RenderPass>(app.GetEngine(), app.Renderer(), texts.get(), options);
}

TextureRef GameRender::SpriteTexture(const std::string& name, int pixels) {
    // There is no cache before Start has run.
    if (!textures) return nullptr;
    try {
        // A failed sprite is tried again at each call; only its log line is held back, by name
        // whatever the size.
        return textures->Svg(spritesDir_ / (name + ".svg"), pixels, pixels);
    } catch (const std::exception& e) {
        // Drawn without it: one line a sprite, however often it is asked for.
        if (missingSprites_.insert(name).second)
            Log::Error("[Assets] Sprite '" + name + "' is left out: " + e.what());
        return nullptr;
    }
}

}  // namespace vora
