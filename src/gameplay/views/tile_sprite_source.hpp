#pragma once
// Turns sprite names of the visual configuration into sprites. The loader reads
// <directory>/<name>.svg through a texture cache at one pixel size, so a tile sprite is one scene
// unit wide; without a loader (headless logic tests) sprites stay empty.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/render/texture_cache.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

/// A name the loader reads: a plain file stem (A-Z a-z 0-9 _ -, at most 64 characters).
bool IsPlainSpriteName(const std::string& name);

/// Resolves a sprite name; an empty sprite when there is none.
using SpriteSource = std::function<Sprite(const std::string& name)>;

/// Loads named SVG sprites from a folder.
class TileSpriteLoader {
public:
    TileSpriteLoader(TextureCache& cache, std::filesystem::path directory, int pixelSize = 128);

    /// The sprite of `name`; an empty sprite (error logged once per name) when it cannot be loaded
    /// or the name is not a plain file stem.
    Sprite Load(const std::string& name);
    /// A SpriteSource bound to this loader, which must outlive it.
    SpriteSource Source() {
        return [this](const std::string& name) { return Load(name); };
    }

private:
    TextureCache& cache_;
    std::filesystem::path directory_;
    int pixelSize_;
    std::set<std::string> failed_;
};

}  // namespace vora
