#pragma once
// The languages the game ships, as assets/texts/languages.txt lists them (the order of the tables),
// so that tests over languages cover a new table without naming it.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/text_file.hpp"

namespace vora::testing {

/// The codes of assets/texts/languages.txt in its order ("en", "ar", ..., "pt-br", "pt", ...).
inline std::vector<std::string> ShippedLanguageCodes() {
    const std::string list =
        ReadTextFile((std::filesystem::path(VORA_ASSETS_DIR) / "texts/languages.txt").string());
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        std::string code = list.substr(start, end - start);
        if (!code.empty() && code.back() == '\r') code.pop_back();
        if (!code.empty()) codes.push_back(code);
        start = end + 1;
    }
    return codes;
}

}  // namespace vora::testing
