#pragma once
// The languages the consent pop-up speaks. The member names are the codes of its message files
// (assets/consent/<code>), so they follow the files' spelling (pt_BR), not the enum style.
#include <array>
#include <optional>
#include <string_view>

namespace vora {

enum class SupportedLanguages {
    en = 0,
    pt_BR = 1,
    zh = 2,
    nl = 3,
    fi = 4,
    fr = 5,
    de = 6,
    id = 7,
    it = 8,
    ja = 9,
    ko = 10,
    pt_PT = 11,
    es = 12,
    ru = 13,
    tr = 14,
    vi = 15,
    ar = 16,
    hi = 17,
    th = 18,
};

/// Every code, in the order of the enumeration.
inline constexpr std::array<std::string_view, 19> kSupportedLanguageCodes = {
    "en", "pt_BR", "zh", "nl", "fi", "fr", "de", "id", "it", "ja",
    "ko", "pt_PT", "es", "ru", "tr", "vi", "ar", "hi", "th"};

/// The code of a member ("pt_BR").
std::string_view ToCode(SupportedLanguages language);
/// The member of a code, exactly as spelled; nothing for any other text.
std::optional<SupportedLanguages> SupportedLanguageFromCode(std::string_view code);

}  // namespace vora
