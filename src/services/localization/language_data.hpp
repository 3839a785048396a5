#pragma once
// One language's string table: ordered key/value entries, looked up by exact key.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "services/localization/language.hpp"

namespace vora {

/// One localized text.
struct IDSData {
    std::string key;
    std::string value;
    VORA_JSON(IDSData, key, value)
};

/// The texts of one language.
class LanguageData {
public:
    Language language;
    std::vector<IDSData> idsList;

    /// The value of the first entry with exactly this key; the key itself, with a warning, when
    /// there is none.
    std::string GetString(const std::string& key) const;
    /// The entry's value, or nullptr.
    const std::string* Find(std::string_view key) const;

    /// Adds the lines of an imported text file: "key,value" a line, double quotes removed, "\n"
    /// (backslash, n) turned into a line break; a key already present is skipped with a warning,
    /// a line without a comma (the empty line after the last line break) is skipped.
    void Parse(std::string_view text);

    VORA_JSON(LanguageData, language, idsList)
};

}  // namespace vora
