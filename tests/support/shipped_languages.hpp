#pragma once
// The languages the game ships, as assets/texts/languages.txt lists them (the order of the string
// tables). Every test over languages takes its list from here, so a table added to that file is
// covered by each of them without a test being edited.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/platform/resources.hpp"
#include "services/localization/language.hpp"
#include "services/localization/localization_config.hpp"

namespace vora::testing {

/// The codes of assets/texts/languages.txt in their order ("en", "pt-br", ...); empty when the
/// file cannot be read.
inline std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    std::ifstream file(std::filesystem::path(VORA_ASSETS_DIR) / "texts" / "languages.txt");
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) codes.push_back(line);
    }
    return codes;
}

/// The string tables the game ships (config/LocalizationConfig.json); throws when they cannot be read.
inline std::unique_ptr<LocalizationConfig> ShippedTables() {
    auto config = std::make_unique<LocalizationConfig>();
    const Loaded<Json> json = Resources(VORA_ASSETS_DIR).LoadJson("config/LocalizationConfig.json");
    if (!json) throw GeneralError("cannot read the tables: " + json.error);
    config->ReadJson(*json);
    return config;
}

/// The device language that makes the game pick the table `code` of `codes` (the first table equal
/// to the device's language wins): the code itself, or, when an earlier table takes it ("pt-br"
/// before "pt"), the language with its own name as region ("pt-pt").
inline std::string DeviceLanguageFor(const std::string& code, const std::vector<std::string>& codes) {
    const Language wanted = Language::FromCode(code);
    for (const std::string& earlier : codes) {
        if (earlier == code) break;
        if (Language::FromCode(earlier) == wanted) return wanted.language() + "-" + wanted.language();
    }
    return code;
}

/// A test name for a language code: "pt-br" becomes "pt_br" (a GoogleTest name has no '-').
inline std::string LanguageTestName(std::string code) {
    for (char& c : code)
        if (c == '-') c = '_';
    return code;
}

}  // namespace vora::testing
