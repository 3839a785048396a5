#pragma once
// Text to textures. Textures are rendered white and coloured by the draw call's tint, so a text whose
// colour or alpha is animated reuses one cached texture; the cache is least-recently-used.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/render_device.hpp"
#include "engine/render/text_shaper.hpp"

namespace vora {

/// A text ready to draw: a white texture (none for a text without visible pixels) and the tint to use.
struct RenderedText {
    TextureRef texture;
    Size size;
    Color color = Color::White();
};

/// Limits of the text texture cache.
struct TextCacheOptions {
    std::size_t maxEntries = 256;
    std::size_t maxBytes = 32u << 20;
};

/// Lays out, rasterises and caches texts for one device.
class TextRenderer {
public:
    TextRenderer(RenderDevice& device, FontChain& fonts, TextCacheOptions options = {});

    /// The text as a texture, from the cache when the same text and layout were rendered before.
    RenderedText Render(std::string_view text, const TextStyle& style);
    /// Size of the text box without rendering it.
    Size Measure(std::string_view text, const TextStyle& style);
    /// The text rasterised in its style's colour (screenshots, tests).
    Image RenderImage(std::string_view text, const TextStyle& style);
    /// Rasterises a finished layout in one colour.
    Image Rasterize(const TextLayout& layout, Color color);

    TextShaper& Shaper() { return shaper_; }
    std::size_t CachedCount() const { return entries_.size(); }
    std::size_t CachedBytes() const { return bytes_; }
    void ClearCache();

private:
    struct Entry {
        std::string key;
        TextureRef texture;
        Size size;
    };

    static std::string Key(std::string_view text, const TextStyle& style);
    void Evict();

    RenderDevice& device_;
    TextShaper shaper_;
    TextCacheOptions options_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
};

/// Draws a rendered text with its top-left corner at `position`; `alpha` scales the text's own alpha.
void DrawText(RenderDevice& device, const RenderedText& text, FPoint position, std::uint8_t alpha = 255);

}  // namespace vora
