#include "engine/render/font_chain.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/ascii.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/render/font_locator.hpp"

namespace vora {

FontChain::FontChain(std::vector<std::filesystem::path> files)
    : files_(std::move(files)),
      chainSize_(files_.size()),
      failed_(files_.size()),
      faceIndex_(files_.size(), -1) {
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
    // Devanagari and Thai come after the CJK collection, so no Chinese, Japanese or Korean letter
    // opens them first.
    static const std::vector<std::string> files = {
        "NotoSans-Regular.ttf",    "NotoSansArabic-Regular.ttf",     "NotoSansHebrew-Regular.ttf",
        "NotoSansCJK-Regular.ttc", "NotoSansDevanagari-Regular.ttf", "NotoSansThai-Regular.ttf",
        "DejaVuSans.ttf"};
    return files;
}

std::unique_ptr<FontChain> FontChain::System() {
    const FontLocator locator;
    return std::make_unique<FontChain>(locator.FindAll(DefaultFontFiles()));
}

namespace {

bool IsCollection(const std::filesystem::path& file) {
    const std::string extension = AsciiLower(file.extension().string());
    return extension == ".ttc" || extension == ".otc";
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string FontChain::CollectionFaceFor(std::string_view languageCode) {
    const std::string code = AsciiLower(languageCode);
    const std::string_view language = std::string_view(code).substr(0, code.find_first_of("-_"));
    const std::string_view rest =
        language.size() < code.size() ? std::string_view(code).substr(language.size() + 1) : "";
    if (language == "ko") return "KR";
    if (language != "zh") return "JP";
    for (std::string_view traditional : {"hant", "tw", "hk", "mo"}) {
        // Any subtag: zh-TW, zh-Hant, zh-Hant-HK.
        for (std::size_t at = 0; at <= rest.size();) {
            const std::size_t stop = std::min(rest.find_first_of("-_", at), rest.size());
            if (rest.substr(at, stop - at) == traditional) return "TC";
            at = stop + 1;
        }
    }
    return "SC";
}

void FontChain::SetLanguage(std::string_view languageCode) {
    std::string face = CollectionFaceFor(languageCode);
    if (face == face_) return;
    face_ = std::move(face);
    for (auto it = open_.begin(); it != open_.end();) {
        if (IsCollection(files_[it->first.first])) {
            TTF_CloseFont(it->second);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (IsCollection(files_[i])) faceIndex_[i] = -1;
    }
}

long FontChain::FaceIndex(std::size_t index) {
    if (index >= files_.size()) return 0;
    if (faceIndex_[index] >= 0) return faceIndex_[index];
    long chosen = 0;
    if (IsCollection(files_[index])) {
        // Faces are found by name, not by their place in the file, which differs between versions.
        const std::string wanted = " " + face_;
        for (long face = 0; face < 64; ++face) {
            TTF_Font* probe = TTF_OpenFontIndex(files_[index].string().c_str(), 12, face);
            if (!probe) break;
            const char* family = TTF_FontFaceFamilyName(probe);
            const bool match = family && EndsWith(family, wanted);
            TTF_CloseFont(probe);
            if (match) {
                chosen = face;
                break;
            }
        }
    }
    faceIndex_[index] = chosen;
    return chosen;
}

TTF_Font* FontChain::Font(std::size_t index, int pixelSize) {
    if (index >= files_.size() || failed_[index]) return nullptr;
    if (pixelSize <= 0 || pixelSize > 2048)
        throw ArgumentError("[Render] Bad font size " + std::to_string(pixelSize));
    const auto key = std::make_pair(index, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // At SDL_ttf's 72 DPI one point is one pixel.
    TTF_Font* font = TTF_OpenFontIndex(files_[index].string().c_str(), pixelSize, FaceIndex(index));
    if (!font) {
        failed_[index] = true;
        Log::Warning("[Render] Cannot open font '" + files_[index].string() + "': " + TTF_GetError());
        return nullptr;
    }
    open_.emplace(key, font);
    return font;
}

std::size_t FontChain::Named(const std::string& fileName) {
    if (auto it = named_.find(fileName); it != named_.end()) return it->second;
    std::size_t index = kNoFont;
    for (std::size_t i = 0; i < files_.size() && index == kNoFont; ++i)
        if (files_[i].filename() == fileName) index = i;
    if (index == kNoFont) {
        if (const auto found = locator_.Find(fileName)) {
            index = files_.size();
            files_.push_back(*found);
            failed_.push_back(false);
            faceIndex_.push_back(-1);
        } else {
            Log::Warning("[Render] No font file '" + fileName + "' is installed; its texts use the chain");
        }
    }
    named_.emplace(fileName, index);
    return index;
}

bool FontChain::Provides(std::size_t index, char32_t character, int pixelSize) {
    TTF_Font* font = Font(index, pixelSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

std::size_t FontChain::FontFor(char32_t character, int pixelSize) {
    std::size_t fallback = chainSize_;
    for (std::size_t i = 0; i < chainSize_; ++i) {
        if (Provides(i, character, pixelSize)) return i;
        if (fallback == chainSize_ && Font(i, pixelSize)) fallback = i;
    }
    if (fallback == chainSize_) throw GeneralError("[Render] None of the fonts of the chain can be opened");
    return fallback;
}

}  // namespace vora
