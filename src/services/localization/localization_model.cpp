/*
 * Resolves a key in two steps: Table picks the current language's table or the English one, then
 * that table gives the text. The provider is asked again on each lookup, so a changed language
 * takes effect at the next read. Without a table the key itself is returned.
 */
#include "services/localization/localization_model.hpp"

#include "engine/core/log.hpp"

namespace vora {

Language LocalizationModel::CurrentLanguage() const {
    return languageProvider ? languageProvider->GetCurrentLanguage() : DefaultLanguage();
}

const LanguageData* LocalizationModel::Table() const {
    const Language current = CurrentLanguage();
    if (config) {
        if (const LanguageData* data = config->GetLanguageData(current)) return data;
    }
    const std::string code = current.ToCode();
    const LanguageData* fallback = config ? config->GetLanguageData(DefaultLanguage()) : nullptr;
    // insert reports true just for a code not seen before, which limits the message to one per
    // language code.
    if (reported_.insert(code).second) {
        if (fallback)
            Log::Info(std::string("[Localization] Localization for language: '") + code +
                      "' not found. Falling back to: '" + DefaultLanguage().ToCode() + "'.");
        else
            Log::Error(std::string("[Localization] Localization for language: '") + code +
                       "' not found and there is no localization for default language: '" +
                       DefaultLanguage().ToCode() + "'.");
    }
    return fallback;
}

std::string LocalizationModel::GetString(const std::string& key) const {
    const LanguageData* data = Table();
    return data ? data->GetString(key) : key;
}

std::string LocalizationModel::GetString(const std::string& key, const std::string& defaultValue) const {
    std::string text = GetString(key);
    // A text identical to its key cannot be told from a missing one, so it also gives the default.
    return text == key ? defaultValue : text;
}

std::string LocalizationModel::Format(std::string text, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string mark(1, '{');
        mark += std::to_string(i);
        mark += '}';
        // The search resumes behind the inserted argument, so an argument that contains its own
        // mark, such as "{0}" for index 0, does not loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + arguments[i].size()))
            text.replace(at, mark.size(), arguments[i]);
    }
    return text;
}

}  // namespace vora
