#pragma once
// The string tables of every language, one config asset ("config/LocalizationConfig.json"),
// written by `vora texts import` from the text files in assets/texts.
#include <string>
#include <string_view>
#include <vector>

#include "services/config/abstract_config.hpp"
#include "services/localization/language_data.hpp"

namespace vora {

/// Every language's texts, in authored order.
class LocalizationConfig : public AbstractConfig {
public:
    std::vector<LanguageData> languages;

    /// The first table whose language equals `language` (see Language); with `create`, a new empty
    /// one is appended when there is none. nullptr otherwise.
    LanguageData* GetLanguageData(const Language& language, bool create = false);
    const LanguageData* GetLanguageData(const Language& language) const;
    bool HasLanguage(const Language& language) const { return GetLanguageData(language) != nullptr; }

    /// Feeds one language's text file into its table (created when missing).
    void Parse(const Language& language, std::string_view text);
    void Clear() { languages.clear(); }

    VORA_CONFIG(LocalizationConfig, languages)
};

}  // namespace vora
