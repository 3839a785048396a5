/*
 * Resolves sprite names to square SVG textures from one folder, turning a bad name or a failed
 * load into an empty sprite and a log entry instead of an error for the caller.
 */
#include "gameplay/views/tile_sprite_source.hpp"

#include <utility>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace vora {

// Names come from configuration files: only plain stems may reach the file system.
bool IsPlainSpriteName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

TileSpriteLoader::TileSpriteLoader(TextureCache& cache, std::filesystem::path directory, int pixelSize)
    : cache_(cache), directory_(std::move(directory)), pixelSize_(pixelSize) {}

Sprite TileSpriteLoader::Load(const std::string& name) {
    // An empty name simply means no sprite and is not logged. A name that failed once is not tried
    // again by this loader, even if its file appears later.
    if (name.empty() || failed_.count(name)) return {};
    if (!IsPlainSpriteName(name)) {
        failed_.insert(name);
        Log::Error("[Gameplay] Sprite name \"" + name + "\" is not a plain file name.");
        return {};
    }
    try {
        Sprite sprite;
        sprite.texture = cache_.Svg(directory_ / (name + ".svg"), pixelSize_, pixelSize_);
        sprite.pixelsPerUnit = static_cast<float>(pixelSize_);
        return sprite;
    } catch (const GeneralError& error) {
        // Only a GeneralError ends here; other exceptions reach the caller and leave the name free
        // for another try.
        failed_.insert(name);
        Log::Error("[Gameplay] Sprite \"" + name + "\" could not be loaded: " + error.what());
        return {};
    }
}

}  // namespace vora
