/*
 * Fills one language's entry list from imported text and finds texts by scanning that list from
 * the front. Parse asks Find before it appends, so the first line with a key wins over later ones.
 * Pointers from Find point into idsList and may dangle once Parse adds entries.
 */
#include "services/localization/language_data.hpp"

#include "engine/core/log.hpp"

namespace vora {

const std::string* LanguageData::Find(std::string_view key) const {
    for (const IDSData& ids : idsList)
        if (ids.key == key) return &ids.value;
    return nullptr;
}

std::string LanguageData::GetString(const std::string& key) const {
    if (const std::string* value = Find(key)) return *value;
    Log::Warning(std::string("[Localization] IDS with a key: '") + key + "' not found in a '" +
                 language.ToCode() + "' language data.");
    return key;
}

void LanguageData::Parse(std::string_view text) {
    std::size_t start = 0;
    // The comparison includes the end so that an empty last line also gets its pass; start then
    // becomes size + 1 and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line;
        for (char c : text.substr(start, end - start))
            if (c != '"') line.push_back(c);
        start = end + 1;
        // Only the first comma separates: "a,b,c" gives key "a" and value "b,c".
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        IDSData ids{line.substr(0, comma), {}};
        const std::string raw = line.substr(comma + 1);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                ids.value.push_back('\n');
                ++i;
            } else {
                ids.value.push_back(raw[i]);
            }
        }
        if (Find(ids.key)) {
            Log::Warning(std::string("[Localization] IDS with a key: '") + ids.key +
                         "' already exists in a '" + language.ToCode() + "' language data.");
            continue;
        }
        idsList.push_back(std::move(ids));
    }
}

}  // namespace vora
