/*
 * Converts between members and codes by position, so the enumeration and kSupportedLanguageCodes
 * must keep the same order.
 */
#include "services/consent/supported_languages.hpp"

#include <cstddef>

namespace vora {

std::string_view ToCode(SupportedLanguages language) {
    const auto index = static_cast<std::size_t>(language);
    // A value cast from outside the enumeration gives "en" instead of reading past the array.
    return index < kSupportedLanguageCodes.size() ? kSupportedLanguageCodes[index] : "en";
}

std::optional<SupportedLanguages> SupportedLanguageFromCode(std::string_view code) {
    for (std::size_t i = 0; i < kSupportedLanguageCodes.size(); ++i)
        if (kSupportedLanguageCodes[i] == code) return static_cast<SupportedLanguages>(i);
    return std::nullopt;
}

}  // namespace vora
