#include "engine/render/unicode_text.hpp"

#include <gtest/gtest.h>

#include "engine/render/utf8.hpp"

namespace vora {
namespace {

TEST(ScriptRuns, FollowTheUnicodeScriptOfEachStretch) {
    struct Case {
        const char* text;
        // Each run as its text and script tag.
        std::vector<std::pair<std::string, std::string>> runs;
    };
    const Case cases[] = {
        {"Hello", {{"Hello", "Latn"}}},
        {"123 !", {{"123 !", "Latn"}}},  // nothing of a script of its own
        {"(Level) 3", {{"(Level) 3", "Latn"}}},
        {"Привет", {{"Привет", "Cyrl"}}},
        {"Γειά", {{"Γειά", "Grek"}}},
        {"مرحبا 12", {{"مرحبا 12", "Arab"}}},
        {"שלב 3", {{"שלב 3", "Hebr"}}},
        {"สวัสดี", {{"สวัสดี", "Thai"}}},
        {"레벨 5", {{"레벨 5", "Hang"}}},
        // Japanese mixes kana and ideographs in one run; the long vowel mark and the stop join it.
        {"レベルを選ぼう。", {{"レベルを選ぼう。", "Kana"}}},
        {"关卡", {{"关卡", "Hani"}}},
        {"Level レベル", {{"Level ", "Latn"}, {"レベル", "Kana"}}},
        {"Уровень level", {{"Уровень ", "Cyrl"}, {"level", "Latn"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u32string text = DecodeUtf8(c.text);
        std::vector<std::pair<std::string, std::string>> runs;
        std::size_t at = 0;
        for (const ScriptRun& run : ScriptRuns(text)) {
            EXPECT_EQ(run.begin, at);
            runs.emplace_back(EncodeUtf8(std::u32string_view(text).substr(run.begin, run.end - run.begin)),
                              run.script);
            at = run.end;
        }
        EXPECT_EQ(at, text.size());
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(LineBreakPositions, FollowTheUnicodeLineBreakingRules) {
    struct Case {
        const char* text;
        std::vector<std::size_t> positions;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {3}},
        {"one two  three", {4, 9, 14}},  // spaces stay with the word before
        {"well-known", {5, 10}},         // after a hyphen
        {"3.5 coins", {4, 9}},           // not inside a number
        {"色。次", {2, 3}},              // never before the full stop
        {"ちょっと", {3, 4}},            // never before a small kana
        {"(ab)", {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineBreakPositions(DecodeUtf8(c.text)), c.positions);
    }
}

TEST(UpperCase, FollowsTheCaseRulesOfTheLanguage) {
    struct Case {
        const char* language;
        std::u32string text;
        std::u32string upper;
    };
    const Case cases[] = {
        {"en", U"Accept", U"ACCEPT"},
        {"tr", U"kabul et, izin", U"KABUL ET, \u0130Z\u0130N"},
        {"de", U"Stra\u00DFe", U"STRASSE"},
        {"ru", U"\u043F\u0440\u0438\u043D\u044F\u0442\u044C", U"\u041F\u0420\u0418\u041D\u042F\u0422\u042C"},
        {"pt_BR", U"n\u00E3o", U"N\u00C3O"},
        // Scripts without case stay as they are.
        {"th", U"\u0E22\u0E2D\u0E21\u0E23\u0E31\u0E1A", U"\u0E22\u0E2D\u0E21\u0E23\u0E31\u0E1A"},
        {"en", U"\U0001F600 ok", U"\U0001F600 OK"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpperCase(c.text, c.language), c.upper) << c.language;
}

TEST(CharacterBoundaries, KeepMarksWithTheirLetter) {
    // e + combining acute, then x; an emoji with its skin tone modifier.
    EXPECT_EQ(CharacterBoundaries(U"e\u0301x"), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(CharacterBoundaries(U"\U0001F44D\U0001F3FDa"), (std::vector<std::size_t>{2, 3}));
}

}  // namespace
}  // namespace vora
