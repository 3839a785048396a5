#include "engine/render/font_chain.hpp"

#include <climits>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/render/font_locator.hpp"

namespace vora {

FontChain::FontChain(std::vector<std::filesystem::path> files)
    : files_(std::move(files)), failed_(files_.size()) {
    if (files_.empty()) throw GeneralError("[Render] A font chain needs at least one font file");
    // TTF_Init counts its callers, so every chain can start and stop the library for itself.
    if (TTF_Init() != 0) throw GeneralError(std::string("[Render] Cannot start SDL_ttf: ") + TTF_GetError());
}

FontChain::~FontChain() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
}

const std::vector<std::string>& FontChain::DefaultFontFiles() {
    // Fonts open lazily, per pixel size, when a character first needs them: the large CJK collection
    // is never read by a text without Chinese, Japanese or Korean characters.
    static const std::vector<std::string> files = {"NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf",
                                                   "NotoSansHebrew-Regular.ttf", "NotoSansCJK-Regular.ttc",
                                                   "DejaVuSans.ttf"};
    return files;
}

std::unique_ptr<FontChain> FontChain::System() {
    const FontLocator locator;
    return std::make_unique<FontChain>(locator.FindAll(DefaultFontFiles()));
}

TTF_Font* FontChain::Font(std::size_t index, int pixelSize) {
    if (index >= files_.size() || failed_[index]) return nullptr;
    if (pixelSize <= 0 || pixelSize > 2048)
        throw ArgumentError("[Render] Bad font size " + std::to_string(pixelSize));
    const auto key = std::make_pair(index, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // At SDL_ttf's 72 DPI one point is one pixel.
    TTF_Font* font = TTF_OpenFont(files_[index].string().c_str(), pixelSize);
    if (!font) {
        failed_[index] = true;
        Log::Warning("[Render] Cannot open font '" + files_[index].string() + "': " + TTF_GetError());
        return nullptr;
    }
    open_.emplace(key, font);
    return font;
}

bool FontChain::Provides(std::size_t index, char32_t character, int pixelSize) {
    TTF_Font* font = Font(index, pixelSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

std::size_t FontChain::FontFor(char32_t character, int pixelSize) {
    std::size_t fallback = files_.size();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (Provides(i, character, pixelSize)) return i;
        if (fallback == files_.size() && Font(i, pixelSize)) fallback = i;
    }
    if (fallback == files_.size())
        throw GeneralError("[Render] None of the fonts of the chain can be opened");
    return fallback;
}

}  // namespace vora
