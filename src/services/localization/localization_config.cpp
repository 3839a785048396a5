/*
 * Finds or creates the table of a language by a front-to-back scan that uses Language's loose
 * equality. A request for pt-br is therefore met by an earlier pt table, and text parsed for pt-br
 * is added to it.
 */
#include "services/localization/localization_config.hpp"

namespace vora {

LanguageData* LocalizationConfig::GetLanguageData(const Language& language, bool create) {
    for (LanguageData& data : languages)
        if (data.language == language) return &data;
    if (!create) return nullptr;
    // Appending may move the tables, so pointers returned earlier can dangle.
    languages.push_back(LanguageData{language, {}});
    return &languages.back();
}

const LanguageData* LocalizationConfig::GetLanguageData(const Language& language) const {
    for (const LanguageData& data : languages)
        if (data.language == language) return &data;
    return nullptr;
}

void LocalizationConfig::Parse(const Language& language, std::string_view text) {
    GetLanguageData(language, true)->Parse(text);
}

}  // namespace vora
