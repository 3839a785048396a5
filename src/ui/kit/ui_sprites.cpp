/*
 * Fetches textures through the supplied loader and turns a thrown error into an empty result.
 */
#include "ui/kit/ui_sprites.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace vora {

TextureRef UiSprites::Texture(const std::string& name, int pixels) const {
    if (!loader_) return nullptr;
    try {
        // A loader that returns none without throwing passes straight through, with no warning.
        return loader_(name, pixels);
    } catch (const std::exception& e) {
        Log::Warning("[UI] Sprite '" + name + "' not loaded: " + e.what());
        return nullptr;
    }
}

Sprite UiSprites::Get(const std::string& name, int pixels) const {
    Sprite sprite;
    sprite.texture = Texture(name, pixels);
    return sprite;
}

}  // namespace vora
