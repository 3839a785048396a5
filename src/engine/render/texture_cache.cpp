/*
 * Looks each sprite up by normalised path and pixel size; on a miss it loads the file, uploads it,
 * labels the texture and stores it for later calls.
 */
#include "engine/render/texture_cache.hpp"

namespace vora {

TextureCache::TextureCache(RenderDevice& device, TextureOptions options)
    : device_(device), options_(options) {}

// The path is normalised as text only, so "ui/../star.png" and "star.png" share one entry. A load
// that throws leaves the cache unchanged.
TextureRef TextureCache::Png(const std::filesystem::path& file) {
    // Size 0x0 marks "the file's own size"; SVG entries always have a positive size.
    Key key{file.lexically_normal().string(), 0, 0};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    TextureRef texture = device_.CreateTexture(Image::LoadPng(file), options_);
    if (texture) texture->SetLabel(file.stem().string());
    textures_.emplace(std::move(key), texture);
    return texture;
}

TextureRef TextureCache::Svg(const std::filesystem::path& file, int width, int height) {
    Key key{file.lexically_normal().string(), width, height};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    TextureRef texture = device_.CreateTexture(Image::LoadSvg(file, width, height), options_);
    if (texture) texture->SetLabel(file.stem().string());
    textures_.emplace(std::move(key), texture);
    return texture;
}

}  // namespace vora
