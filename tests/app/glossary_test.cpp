// The glossary of the game's key terms (assets/texts/glossary.txt) against the shipped string tables:
// every language of assets/texts/languages.txt has a word for every term, no two terms share a word,
// and a text whose English names a term uses that language's word for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/text_file.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/utf8.hpp"
#include "services/localization/localization_config.hpp"
#include "support/shipped_languages.hpp"

namespace vora {
namespace {

// Parses the glossary into per-language lists of terms and their forms, then checks those lists
// against each other and against the shipped string tables. Each of the tests that need the
// glossary reads it afresh through ReadGlossary, which records malformed lines instead of
// stopping, and the first test reports them. Matching is lopsided on purpose: EnglishNames decides
// by whole words whether a term applies to a text, and TextUses then looks for any form of that
// term as a plain substring. Both compare text that has gone through Folded, so case does not
// matter.
const std::filesystem::path kAssets = VORA_ASSETS_DIR;

// Lower case for the scripts with capitals that the tables use (Latin, Cyrillic); Turkish İ becomes
// i. Other scripts pass unchanged.
std::u32string Folded(std::string_view text) {
    std::u32string s = DecodeUtf8(text);
    // Each branch follows the layout of its block. Most capitals sit a fixed distance below their
    // small letter: É 0xC9 + 0x20 = 0xE9, Ё 0x401 + 0x50 = 0x451. 0xD7 is the multiplication sign,
    // not a letter, so it is left out.
    for (char32_t& c : s) {
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
            c += 0x20;
        else if (c >= 0x400 && c <= 0x40F)
            c += 0x50;
        else if (c == 0x130)
            c = U'i';
        else if (c == 0x178)
            c = 0xFF;
        else if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
            c |= 1;
        else if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1)
            c += 1;
    }
    return s;
}

// English names a term by whole words: the folded text with every non-letter as a space.
std::u32string Words(std::string_view text) {
    std::u32string s = Folded(text);
    // Only ASCII characters are replaced; code points from 0x80 up stay, so an accented letter
    // does not split a word.
    for (char32_t& c : s)
        if (c < 0x80 && !(c >= U'a' && c <= U'z')) c = U' ';
    // The outer spaces let a word match at the very start or end of the text.
    return U" " + s + U" ";
}

// Both sides are padded by Words, so the form "star" is searched as " star " and is not found in "
// vora cannot start ". A form of several words matches only where single spaces separate them
// after the replacement. One matching form is enough.
bool EnglishNames(std::string_view english, const std::vector<std::string>& forms) {
    const std::u32string words = Words(english);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        return words.find(Words(form)) != std::u32string::npos;
    });
}

// Another language's form may sit anywhere in the text: a stem inside its inflections, a word of a
// script written without spaces.
bool TextUses(std::string_view text, const std::vector<std::string>& forms) {
    const std::u32string folded = Folded(text);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        return folded.find(Folded(form)) != std::u32string::npos;
    });
}

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    // A blank input has to leave here: substr throws when its start is npos.
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

struct Glossary {
    std::vector<std::string> languages;  // in the file's order
    // Language code to its terms, each with its forms. The terms are a vector rather than a map so
    // that their order in the file can be compared between languages.
    std::map<std::string, std::vector<std::pair<std::string, std::vector<std::string>>>> terms;
    std::vector<std::string> errors;  // "glossary.txt:12: ..."

    // The pointer leads into this glossary and is valid only while the glossary lives unchanged.
    // Null means that the language or the term is absent; of a repeated term the first entry is
    // returned.
    const std::vector<std::string>* Forms(const std::string& language, const std::string& term) const {
        const auto it = terms.find(language);
        if (it == terms.end()) return nullptr;
        for (const auto& [name, forms] : it->second)
            if (name == term) return &forms;
        return nullptr;
    }
};

Glossary ReadGlossary() {
    Glossary glossary;
    const std::string text = ReadTextFile((kAssets / "texts/glossary.txt").string());
    std::string language;
    std::size_t start = 0;
    // The number advances on blank and comment lines too, so errors carry the real line number of
    // the file.
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(std::string_view(text).substr(start, end - start));
        // Moved on before any continue below, so that no skipped line is read twice. After a last
        // line without a newline, start is past the size and the loop ends.
        start = end + 1;
        auto fail = [&](const std::string& what) {
            glossary.errors.push_back("glossary.txt:" + std::to_string(number) + ": " + what);
        };
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            language = line.substr(1, line.size() - 2);
            if (glossary.terms.count(language)) fail(language + " has a second section");
            glossary.languages.push_back(language);
            // Creates the entry even if no term follows, so a section without terms still exists
            // and a repeat of it is noticed.
            glossary.terms[language];
            continue;
        }
        const std::size_t equals = line.find('=');
        // An empty language means that no section has been opened yet, so a term line there has
        // nowhere to go.
        if (language.empty() || equals == std::string::npos) {
            fail("expected [code] or 'term = form | form', got '" + line + "'");
            continue;
        }
        const std::string term = Trimmed(std::string_view(line).substr(0, equals));
        std::vector<std::string> forms;
        std::string_view rest = std::string_view(line).substr(equals + 1);
        // For "star | stars" the first pass takes "star" and the second, finding no bar, takes
        // "stars" and leaves. The body runs at least once, so a term has at least one form, which
        // the later use of forms->front() relies on.
        while (true) {
            const std::size_t bar = rest.find('|');
            const std::string form = Trimmed(rest.substr(0, bar));
            // An empty form has to be reported because TextUses would find it in every text.
            if (form.empty()) fail("an empty form of '" + term + "'");
            forms.push_back(form);
            if (bar == std::string_view::npos) break;
            rest = rest.substr(bar + 1);
        }
        // Checked before the term is added; afterwards the lookup would find the new entry itself.
        if (glossary.Forms(language, term)) fail("'" + term + "' twice in " + language);
        glossary.terms[language].emplace_back(term, forms);
    }
    return glossary;
}

// The table of exactly this code (pt-br and pt are two tables, though the languages compare equal).
const LanguageData* TableOf(const LocalizationConfig& config, const std::string& code) {
    // The requested code goes through Language as well, so both sides are compared in the form
    // ToCode gives them. The result points into config, which must outlive it.
    for (const LanguageData& data : config.languages)
        if (data.language.ToCode() == Language::FromCode(code).ToCode()) return &data;
    return nullptr;
}

std::vector<std::string> TermsOf(const Glossary& glossary, const std::string& language) {
    std::vector<std::string> names;
    // A language without a section gives an empty list; at() alone would throw for it.
    if (glossary.terms.count(language))
        for (const auto& entry : glossary.terms.at(language)) names.push_back(entry.first);
    return names;
}

TEST(Glossary, EveryShippedLanguageHasAWordForEveryTerm) {
    const Glossary glossary = ReadGlossary();
    for (const std::string& error : glossary.errors) ADD_FAILURE() << error;
    std::vector<std::string> listed = testing::ShippedLanguages();
    std::vector<std::string> sections = glossary.languages;
    // Sorting makes the order of the sections irrelevant, while duplicates stay, so a repeated
    // section still makes the lists differ.
    std::sort(listed.begin(), listed.end());
    std::sort(sections.begin(), sections.end());
    EXPECT_EQ(sections, listed) << "a [code] section for each code of languages.txt, and no other";
    const std::vector<std::string> terms = TermsOf(glossary, "en");
    // Without this, a glossary whose sections are all empty would pass the comparison below.
    EXPECT_FALSE(terms.empty());
    for (const std::string& language : glossary.languages)
        EXPECT_EQ(TermsOf(glossary, language), terms) << language << ": the terms of [en], in their order";
}

TEST(Glossary, NoTwoTermsShareAWordInALanguage) {
    const Glossary glossary = ReadGlossary();
    for (const auto& [language, entries] : glossary.terms) {
        // Made anew for each language, so two languages may share a word.
        std::map<std::u32string, std::string> owner;
        for (const auto& [term, forms] : entries)
            for (const std::string& form : forms) {
                // emplace keeps the first owner of a word, so on a clash it->second names the
                // earlier term. A term may repeat its own form. Whole forms are compared: "tile"
                // and "wireless tile" do not clash.
                const auto [it, added] = owner.emplace(Folded(form), term);
                EXPECT_TRUE(added || it->second == term)
                    << language << ": '" << form << "' is a word for both '" << it->second << "' and '"
                    << term << "'";
            }
    }
}

TEST(Glossary, EveryTextUsesItsLanguagesWordForEachTermItsEnglishNames) {
    const Glossary glossary = ReadGlossary();
    // Holds the tables that english and table point into, so it has to stay alive through the
    // loops.
    const auto shipped = testing::ShippedTables();
    const LanguageData* english = TableOf(*shipped, "en");
    ASSERT_NE(english, nullptr);
    // Stops the test here because at("en") below would throw without the section.
    ASSERT_TRUE(glossary.terms.count("en")) << "the glossary has no [en] section";
    for (const std::string& code : testing::ShippedLanguages()) {
        const LanguageData* table = TableOf(*shipped, code);
        ASSERT_NE(table, nullptr) << code << " is listed but not in the config asset";
        for (const auto& [term, englishForms] : glossary.terms.at("en")) {
            const std::vector<std::string>* forms = glossary.Forms(code, term);
            if (!forms) continue;  // reported by EveryShippedLanguageHasAWordForEveryTerm
            for (const IDSData& ids : english->idsList) {
                // Terms are tested independently of each other: if both "tile" and "wireless tile"
                // are terms, a text about wireless tiles must contain a form of each in the other
                // language.
                if (!EnglishNames(ids.value, englishForms)) continue;
                const std::string* text = table->Find(ids.key);
                if (!text) continue;  // reported by the text tables' test
                EXPECT_TRUE(TextUses(*text, *forms))
                    << code << " " << ids.key << " \"" << *text << "\" does not say '" << term << "' ("
                    << forms->front() << "), as \"" << ids.value << "\" does";
            }
        }
    }
}

// The two halves of the check: English words are whole words, another language's forms sit anywhere
// without regard to case.
TEST(Glossary, TermsAreFoundByTheirWordsOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> forms;
        // Chooses the matcher, EnglishNames when true and TextUses when false; found is the answer
        // expected from it.
        bool english;
        bool found;
    };
    const std::vector<Case> cases = {
        {"Collect stars in levels to earn more.", {"star", "stars"}, true, true},
        {"Vora cannot start", {"star", "stars"}, true, false},
        {"Wireless tiles pass the colour on", {"tile", "tiles"}, true, true},
        {"Turn a tile to separate them.", {"wireless tile", "wireless tiles"}, true, false},
        {"Touche une pièce pour la tourner", {"tuile"}, false, false},
        {"Les tuiles sans fil transmettent la couleur", {"tuile sans fil", "tuiles sans fil"}, false, true},
        {"Étoile", {"étoile"}, false, true},
        {"İpucu", {"ipucu"}, false, true},
        {"ПОДСКАЗКА", {"подсказка"}, false, true},
        {"Ещё раз", {"ещё"}, false, true},
        {"無線タイルは色を伝える", {"無線タイル"}, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.english ? EnglishNames(c.text, c.forms) : TextUses(c.text, c.forms), c.found)
            << c.text << " / " << c.forms.front();
}

}  // namespace
}  // namespace vora
