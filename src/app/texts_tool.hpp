#pragma once
// `vora texts import DIR OUT`: builds the string tables' config asset from the text files of DIR.
// DIR/languages.txt lists the language codes in table order (one a line; the first match of a
// language wins, so "pt-br" before "pt"), and DIR/<code>.txt holds that language's
// "key,value" lines (LanguageData::Parse). Files are UTF-8; a leading byte-order mark and CR LF
// line ends are taken as an editor writes them. A line without a comma, an empty or overlong key,
// an overlong text, a line that is not UTF-8 and a file without texts are refused with the file
// and the line named.
#include <cstddef>
#include <filesystem>

#include "services/localization/localization_config.hpp"

namespace vora {

/// Longest key and longest text of a line, in bytes (the shipped ones stay far below).
inline constexpr std::size_t kMaxTextKeyBytes = 256;
inline constexpr std::size_t kMaxTextBytes = 4096;

/// Clears `config` and imports every table DIR/languages.txt names; GeneralError "<file>:<line>:
/// <why>" when a list entry is no language code or a line is refused, "<file>: ..." when a file
/// cannot be read or holds no texts.
void ImportTextTables(const std::filesystem::path& dir, LocalizationConfig& config);

/// Runs `texts import DIR OUT` (argv[0] is "texts"); returns the exit code: 0, 1 when the import
/// or its output failed, 2 for a bad command line or an OUT that is not a regular file.
int RunTextsTool(int argc, const char* const* argv);

}  // namespace vora
