/*
 * Turns UTF-8 text into white textures, keeps them in a bounded cache and draws them tinted. A
 * render request is looked up by a key made of the text and its layout settings; a hit moves to
 * the front of the list, while a miss is laid out, rasterised on the CPU, uploaded and stored
 * before old entries are dropped from the back. The list owns the entries and the index holds
 * iterators into it, so both have to change together, along with the byte count.
 */
#include "engine/render/text_renderer.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"

namespace vora {
namespace {

std::size_t BytesOf(Size size) {
    return static_cast<std::size_t>(size.width) * size.height * 4;
}

bool HasVisiblePixels(const Image& image) {
    const std::size_t count = static_cast<std::size_t>(image.Width()) * image.Height();
    for (std::size_t i = 0; i < count; ++i) {
        if (image.Data()[i * 4 + 3] != 0) return true;
    }
    return false;
}

}  // namespace

TextRenderer::TextRenderer(RenderDevice& device, FontChain& fonts, TextCacheOptions options)
    : device_(device), shaper_(fonts), options_(options) {}

// Every style field that affects layout has to be in here, or two differently shaped texts would
// share one texture.
std::string TextRenderer::Key(std::string_view text, const TextStyle& style) {
    // Colour is left out on purpose: it is applied when drawing.
    std::string key = std::to_string(style.pixelSize) + '|' + std::to_string(static_cast<int>(style.align)) +
                      '|' + std::to_string(style.wrapWidth) + '|' +
                      std::to_string(static_cast<int>(style.direction)) + '|' +
                      std::to_string(style.lineSpacing) + '|' + style.font + '|';
    key.append(text);
    return key;
}

Image TextRenderer::Rasterize(const TextLayout& layout, Color color) {
    Image image(layout.width, layout.height);
    if (image.Empty()) return image;
    for (const TextLine& line : layout.lines) {
        for (const ShapedRun& run : line.runs) {
            TTF_Font* font = shaper_.Fonts().Font(run.font, layout.pixelSize);
            if (!font || run.width <= 0) continue;
            // Direction and script are set on the font itself, so an earlier run's settings could
            // still be in force without this call.
            TextShaper::Prepare(font, run);
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;  // nothing visible (zero-width text)
            // RGBA32 fixes the byte order as R, G, B, A on every platform, so the alpha read below
            // is always byte 3.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (!rgba) {
                Log::Warning(std::string("[Render] Cannot convert text surface: ") + SDL_GetError());
                continue;
            }
            const int ox = line.x + run.x;
            const int oy = line.y + run.y;
            const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
            for (int y = 0; y < rgba->h; ++y) {
                const int ty = oy + y;
                // Glyph surfaces may reach past the layout box; rows and columns outside the image
                // are dropped instead of written out of bounds.
                if (ty < 0 || ty >= image.Height()) continue;
                std::uint8_t* dst = image.Data() + static_cast<std::size_t>(ty) * image.Pitch();
                const std::uint8_t* row = src + static_cast<std::size_t>(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    const int tx = ox + x;
                    if (tx < 0 || tx >= image.Width()) continue;
                    const int coverage = row[x * 4 + 3] * color.a / 255;
                    if (coverage == 0) continue;
                    // Glyphs are one colour, so only coverage combines (where neighbouring runs overlap).
                    std::uint8_t* p = dst + static_cast<std::size_t>(tx) * 4;
                    p[0] = color.r;
                    p[1] = color.g;
                    p[2] = color.b;
                    // Source-over for alpha alone: coverage 64 over an existing 128 gives 64 + 128
                    // * 191 / 255 = 159, and the sum cannot exceed 255.
                    p[3] = static_cast<std::uint8_t>(coverage + p[3] * (255 - coverage) / 255);
                }
            }
            SDL_FreeSurface(rgba);
        }
    }
    return image;
}

Image TextRenderer::RenderImage(std::string_view text, const TextStyle& style) {
    return Rasterize(shaper_.Layout(text, style), style.color);
}

Size TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    // Measuring leaves the cache as it was: a hit keeps its place in the eviction order and a miss
    // is not stored.
    if (auto it = index_.find(Key(text, style)); it != index_.end()) return it->second->size;
    const TextLayout layout = shaper_.Layout(text, style);
    return {layout.width, layout.height};
}

RenderedText TextRenderer::Render(std::string_view text, const TextStyle& style) {
    std::string key = Key(text, style);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without invalidating iterators, so the index needs no update.
        entries_.splice(entries_.begin(), entries_, it->second);
        return {it->second->texture, it->second->size, style.color};
    }
    const TextLayout layout = shaper_.Layout(text, style);
    const Size size{layout.width, layout.height};
    const Image image = Rasterize(layout, Color::White());
    TextureRef texture;
    // A text without visible pixels is cached with a null texture, so repeating it skips layout
    // and rasterising.
    if (HasVisiblePixels(image)) texture = device_.CreateTexture(image);
    entries_.push_front({std::move(key), texture, size});
    // The key was moved into the entry, so it is read back from there.
    index_.emplace(entries_.front().key, entries_.begin());
    // Counted only with a texture, matching the subtraction during eviction.
    if (texture) bytes_ += BytesOf(size);
    Evict();
    return {texture, size, style.color};
}

void TextRenderer::Evict() {
    // The newest entry stays even when it alone exceeds the budget: it is about to be drawn.
    while (entries_.size() > 1 && (entries_.size() > options_.maxEntries || bytes_ > options_.maxBytes)) {
        const Entry& last = entries_.back();
        if (last.texture) bytes_ -= BytesOf(last.size);
        // The key is a reference into the list node, so the index entry goes before the node does.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

void TextRenderer::ClearCache() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void DrawText(RenderDevice& device, const RenderedText& text, FPoint position, std::uint8_t alpha) {
    if (!text.texture) return;
    DrawParams params;
    // Both alphas multiply: 128 and 128 give 128 * 128 / 255 = 64.
    params.tint = text.color.WithAlpha(static_cast<std::uint8_t>(text.color.a * alpha / 255));
    device.Draw(*text.texture,
                FRect{position.x, position.y, static_cast<float>(text.texture->Width()),
                      static_cast<float>(text.texture->Height())},
                params);
}

}  // namespace vora
