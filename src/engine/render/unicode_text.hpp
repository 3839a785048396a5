#pragma once
// What the Unicode standard says about a text, from ICU's data: where a line may break (the line
// breaking algorithm, with ICU's dictionaries for Thai, Lao, Khmer and other scripts written without
// spaces), where a character ends (grapheme clusters) and which script each stretch is written in.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vora {

/// Positions (code point indices, ascending, in (0, size]) before which a line may start; the end of
/// the text is always the last. Spaces stay with the word before them.
std::vector<std::size_t> LineBreakPositions(std::u32string_view text);

/// Positions (ascending, in (0, size]) where a user-perceived character ends, so a cut never
/// separates a letter from its marks.
std::vector<std::size_t> CharacterBoundaries(std::u32string_view text);

/// True for the white space a line drops at its end.
bool IsLineEndSpace(char32_t c);

/// The text in capitals by the Unicode case rules for the language (a code such as "tr", "de":
/// Turkish i becomes İ, German ß becomes SS); letters without case stay as they are.
std::u32string UpperCase(std::u32string_view text, std::string_view languageCode);

/// A stretch of one script.
struct ScriptRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// ISO 15924 tag ("Latn", "Arab", "Hani", "Thai", ...).
    std::string script;
};

/// The text cut where its script changes. Characters of no script of their own (spaces, digits,
/// punctuation, combining marks) join the run they sit in; Han, Hiragana, Katakana and Bopomofo stay
/// one run, as Chinese and Japanese mix them within a sentence. A text of no script at all is "Latn".
std::vector<ScriptRun> ScriptRuns(std::u32string_view text);

}  // namespace vora
