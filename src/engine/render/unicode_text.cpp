/*
 * Answers questions about code point strings with ICU: where they may be cut, which script each
 * stretch is in and how they read in capitals. ICU's break and case functions work on UTF-16, so
 * text is converted on the way in and results are brought back, cut positions through an index map
 * and capitals by joining surrogate pairs. Script lookup takes one code point at a time and needs
 * no conversion. ICU errors are not reported to the caller; a plainer result such as one whole
 * stretch or the unchanged text is returned instead.
 */
#include "engine/render/unicode_text.hpp"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>

namespace vora {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// The text in UTF-16 for ICU, and for each UTF-16 index the code point index it belongs to.
struct Utf16Text {
    std::u16string units;
    std::vector<std::size_t> codePointAt;
};

// Every input code point yields one or two units and one map entry per unit. U+1F600 followed by
// "a" gives three units and the map {0, 0, 1, 2}.
Utf16Text ToUtf16(std::u32string_view text) {
    Utf16Text out;
    out.units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        UChar32 c = static_cast<UChar32>(text[i]);
        // Values from 0x80000000 up turn negative in the cast, hence the test below zero.
        // Replacing one bad value by one character keeps the indices aligned with the input.
        if (c < 0 || c > 0x10FFFF || U_IS_SURROGATE(c)) c = kReplacement;
        if (U_IS_BMP(c)) {
            out.units.push_back(static_cast<char16_t>(c));
            out.codePointAt.push_back(i);
        } else {
            out.units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            out.units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            out.codePointAt.push_back(i);
            out.codePointAt.push_back(i);
        }
    }
    // The extra entry lets a boundary at the very end, one past the last unit, map to text.size().
    out.codePointAt.push_back(text.size());
    return out;
}

struct BreakIteratorCloser {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

// Collects ICU's boundaries as code point indices. Empty text gives an empty list; otherwise the
// list is strictly ascending and ends with text.size().
std::vector<std::size_t> Boundaries(std::u32string_view text, UBreakIteratorType type) {
    std::vector<std::size_t> positions;
    if (text.empty()) return positions;
    const Utf16Text utf16 = ToUtf16(text);
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reads the UTF-16 buffer in place, so utf16 has to be declared before it and
    // outlive it.
    std::unique_ptr<UBreakIterator, BreakIteratorCloser> it(
        ubrk_open(type, "", reinterpret_cast<const UChar*>(utf16.units.data()),
                  static_cast<int32_t>(utf16.units.size()), &status));
    if (U_SUCCESS(status) && it) {
        for (int32_t b = ubrk_following(it.get(), 0); b != UBRK_DONE; b = ubrk_next(it.get())) {
            const std::size_t position = utf16.codePointAt[static_cast<std::size_t>(b)];
            // Two units of one surrogate pair share an index, so this test keeps the list free of
            // zeros and repeats.
            if (position > 0 && (positions.empty() || position > positions.back()))
                positions.push_back(position);
        }
    }
    // Without ICU's data the text still ends somewhere: one unbreakable stretch.
    if (positions.empty() || positions.back() != text.size()) positions.push_back(text.size());
    return positions;
}

UScriptCode ScriptOf(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    // A value ICU rejects, such as one above 0x10FFFF, counts as common and so joins the run
    // around it.
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

bool HasOwnScript(UScriptCode script) {
    return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN;
}

// Scripts that share a run: the ideographs and the syllabaries written with them.
UScriptCode Family(UScriptCode script) {
    switch (script) {
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_BOPOMOFO:
            return USCRIPT_HAN;
        default:
            return script;
    }
}

std::string Tag(UScriptCode script) {
    const char* name = uscript_getShortName(script);
    return name && *name ? name : "Latn";
}

}  // namespace

std::vector<std::size_t> LineBreakPositions(std::u32string_view text) {
    return Boundaries(text, UBRK_LINE);
}

std::vector<std::size_t> CharacterBoundaries(std::u32string_view text) {
    return Boundaries(text, UBRK_CHARACTER);
}

bool IsLineEndSpace(char32_t c) {
    return c <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(c));
}

// Cuts only where a character with its own script belongs to another family than the current run.
// Three Latin letters, a space and three Cyrillic letters give {0, 4, "Latn"} and {4, 7, "Cyrl"}.
// The tag comes from the run's first scripted character, so a Hiragana letter followed by Han
// gives one "Hira" run.
std::vector<ScriptRun> ScriptRuns(std::u32string_view text) {
    std::vector<ScriptRun> runs;
    std::vector<UScriptCode> scripts;
    for (char32_t c : text) scripts.push_back(ScriptOf(c));
    // Leading characters without a script take the first script that follows.
    UScriptCode current = USCRIPT_COMMON;
    for (UScriptCode script : scripts) {
        if (HasOwnScript(script)) {
            current = script;
            break;
        }
    }
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const UScriptCode script = scripts[i];
        if (!HasOwnScript(script) || Family(script) == Family(current)) continue;
        runs.push_back({begin, i, Tag(HasOwnScript(current) ? current : USCRIPT_LATIN)});
        begin = i;
        current = script;
    }
    // Closes the last run. Empty text still gets one run, {0, 0, "Latn"}, so the result is never
    // empty.
    if (begin < text.size() || runs.empty())
        runs.push_back({begin, text.size(), Tag(HasOwnScript(current) ? current : USCRIPT_LATIN)});
    return runs;
}

std::u32string UpperCase(std::u32string_view text, std::string_view languageCode) {
    std::u16string units;
    for (char32_t c : text) {
        const UChar32 code =
            c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) ? static_cast<UChar32>(c) : kReplacement;
        if (code <= 0xFFFF) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(code)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(code)));
        }
    }
    // ICU takes a locale id with underscores ("pt_BR"); the case rules only look at the language.
    std::string locale(languageCode.substr(0, languageCode.find_first_of("-_")));
    // Capitals can be longer than the source: ß becomes two letters and U+0390 becomes three.
    // Three units per input unit leave room for that, and the extra one holds the terminator.
    std::u16string upper(units.size() * 3 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strToUpper(reinterpret_cast<UChar*>(upper.data()), static_cast<int32_t>(upper.size()),
                     reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()),
                     locale.c_str(), &status);
    if (U_FAILURE(status)) return std::u32string(text);
    // Cuts the oversized buffer to the length ICU reported, so no padding zeros reach the output.
    upper.resize(static_cast<std::size_t>(length));
    std::u32string out;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char32_t c = upper[i];
        if (U16_IS_LEAD(c) && i + 1 < upper.size() && U16_IS_TRAIL(upper[i + 1])) {
            c = static_cast<char32_t>(U16_GET_SUPPLEMENTARY(c, upper[i + 1]));
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace vora
