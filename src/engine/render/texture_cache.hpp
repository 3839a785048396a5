#pragma once
// Sprites loaded from files, kept per (file, pixel size) so every view that shows the same sprite at the
// same size shares one texture.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/render_device.hpp"

namespace vora {

/// Loads PNG and SVG sprites through one device and keeps them until Clear.
class TextureCache {
public:
    explicit TextureCache(RenderDevice& device, TextureOptions options = {});

    /// The PNG at its own size; GeneralError when it cannot be read.
    TextureRef Png(const std::filesystem::path& file);
    /// The SVG rasterised at exactly width x height pixels; ArgumentError for a bad size.
    TextureRef Svg(const std::filesystem::path& file, int width, int height);

    std::size_t Count() const { return textures_.size(); }
    /// Forgets every texture; holders keep theirs alive.
    void Clear() { textures_.clear(); }

private:
    using Key = std::tuple<std::string, int, int>;

    RenderDevice& device_;
    TextureOptions options_;
    std::map<Key, TextureRef> textures_;
};

}  // namespace vora
