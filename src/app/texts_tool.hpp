#pragma once
// `vora texts import DIR OUT`: builds the string tables' config asset from the text files of DIR.
// DIR/languages.txt lists the language codes in table order (one a line; the first match of a
// language wins, so "pt-br" before "pt"), and DIR/<code>.txt holds that language's
// "key,value" lines (LanguageData::Parse).
#include <filesystem>

#include "services/localization/localization_config.hpp"

namespace vora {

/// Clears `config` and imports every table DIR/languages.txt names; GeneralError naming the file
/// when a list entry is no language code or a file cannot be read.
void ImportTextTables(const std::filesystem::path& dir, LocalizationConfig& config);

/// Runs `texts import DIR OUT` (argv[0] is "texts"); returns the exit code.
int RunTextsTool(int argc, const char* const* argv);

}  // namespace vora
