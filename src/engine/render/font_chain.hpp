#pragma once
// An ordered list of font files tried one after another for each character: SDL_ttf has no fallback of
// its own, and the Arabic font has no Latin letters (nor the Latin font Arabic ones).
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/font_locator.hpp"

namespace vora {

/// Fallback chain of fonts, opened on demand per pixel size and kept open.
class FontChain {
public:
    /// Opens nothing yet; GeneralError when `files` is empty or the first size asked cannot be opened.
    explicit FontChain(std::vector<std::filesystem::path> files);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    /// Latin, Arabic, Hebrew, Chinese/Japanese/Korean, Devanagari, Thai, then a wide-coverage last
    /// resort, as the Debian font packages install them (fonts-noto-core, fonts-noto-cjk,
    /// fonts-dejavu-core).
    static const std::vector<std::string>& DefaultFontFiles();
    /// The chain of DefaultFontFiles found under /usr/share/fonts (see FontLocator).
    static std::unique_ptr<FontChain> System();

    std::size_t Count() const { return files_.size(); }
    const std::filesystem::path& File(std::size_t index) const { return files_.at(index); }

    /// The language the texts are in (a code such as "zh-TW"): a font collection with faces for
    /// several languages (the CJK collection) opens the face written for it. Fonts of collections that
    /// are open already are closed, so a text cache must be cleared too; call it before drawing.
    void SetLanguage(std::string_view languageCode);
    /// The face of a CJK collection for a language, by the end of the face's family name: "SC" for
    /// Simplified Chinese (zh, zh-CN, zh-SG, zh-Hans), "TC" for Traditional Chinese (zh-TW, zh-HK,
    /// zh-MO, zh-Hant), "KR" for Korean, "JP" for Japanese and every other language.
    static std::string CollectionFaceFor(std::string_view languageCode);
    /// The face index opened for font `index` (0 but for a collection).
    long FaceIndex(std::size_t index);

    /// The index of a font file named `fileName` ("NotoSansThai-Bold.ttf"), found in the chain or under
    /// the font folders (FontLocator) and added after the chain; kNoFont (logged once) when no such
    /// file is installed. A named font is only used where a text asks for it (TextStyle::font): it never
    /// joins the fallback order of FontFor.
    std::size_t Named(const std::string& fileName);
    static constexpr std::size_t kNoFont = static_cast<std::size_t>(-1);

    /// Font `index` at `pixelSize`; nullptr (logged once) when that file cannot be opened.
    TTF_Font* Font(std::size_t index, int pixelSize);
    /// True when font `index` has a glyph for the character.
    bool Provides(std::size_t index, char32_t character, int pixelSize);
    /// The first font of the chain that has the character, or the first that opens when none has it.
    std::size_t FontFor(char32_t character, int pixelSize);

private:
    std::vector<std::filesystem::path> files_;
    /// The fallback chain is files_[0, chainSize_); named fonts follow it.
    std::size_t chainSize_ = 0;
    std::map<std::string, std::size_t> named_;
    /// Finds named fonts; scans the font folders once, on the first name the chain lacks.
    FontLocator locator_;
    std::map<std::pair<std::size_t, int>, TTF_Font*> open_;
    std::vector<bool> failed_;
    std::string face_ = "JP";
    /// Face index per file once chosen; -1 until the file is first opened.
    std::vector<long> faceIndex_;
};

}  // namespace vora
