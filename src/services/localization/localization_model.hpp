#pragma once
// Looks texts up by key in the current language's table. The text is the table's logical text in
// every language: right-to-left texts are laid out once, by the engine's text path (bidi runs
// shaped by HarfBuzz), drawn with a right-to-left base direction (IsRightToLeft).
#include <set>
#include <string>
#include <vector>

#include "engine/di/injector.hpp"
#include "services/localization/ilanguage_provider.hpp"
#include "services/localization/localization_config.hpp"

namespace vora {

/// The game's texts by key.
class LocalizationModel {
public:
    ILanguageProvider* languageProvider = nullptr;
    LocalizationConfig* config = nullptr;
    VORA_INJECT(languageProvider, config)

    /// The provider's language, asked on every read; English without a provider.
    Language CurrentLanguage() const;
    static Language DefaultLanguage() { return Language::EN; }
    /// The current language is written right to left.
    bool IsRightToLeft() const { return CurrentLanguage().IsRightToLeft(); }

    /// The current language's text (English when the language has no table); the key itself, with a
    /// warning, when the table has no such key, or with an error when there is no English table.
    std::string GetString(const std::string& key) const;
    /// As GetString, but `defaultValue` where that gives the key itself.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    /// Replaces "{0}", "{1}", ... in `text` with the arguments.
    static std::string Format(std::string text, const std::vector<std::string>& arguments);

private:
    const LanguageData* Table() const;
    // A missing table is reported once per language, not on every text.
    mutable std::set<std::string> reported_;
};

}  // namespace vora
