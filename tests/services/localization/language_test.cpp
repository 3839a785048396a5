// Languages: lower-cased parts, the region-tolerant equality and its one non-transitive case, codes.
#include <gtest/gtest.h>

#include "services/localization/language.hpp"

namespace vora {
namespace {

TEST(Language, EqualsWhenLanguagesMatchAndRegionsMatchOrOneIsMissing) {
    struct Case {
        Language a;
        Language b;
        bool equal;
    };
    // The first three rows show why equality cannot group languages: pt equals both pt-br and
    // pt-pt, yet those two differ. Which table a lookup finds can therefore depend on the order of
    // the tables.
    const Case cases[] = {
        {Language("pt"), Language("pt", "br"), true},
        {Language("pt"), Language("pt", "pt"), true},
        {Language("pt", "br"), Language("pt", "pt"), false},
        {Language("PT", "BR"), Language("pt", "br"), true},
        {Language("en"), Language("ar"), false},
        {Language(), Language::NONE, true},
        {Language("", "us"), Language(), true},
        {Language("ar", "eg"), Language::AR, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToCode() << " vs " << c.b.ToCode();
        EXPECT_EQ(c.a != c.b, !c.equal) << c.a.ToCode() << " vs " << c.b.ToCode();
        // The table lists each pair in one order only, so the swapped comparison covers the other.
        EXPECT_EQ(c.b.Equals(c.a), c.equal) << "symmetric";
    }
}

TEST(Language, CodesSplitAtTheFirstUnderscoreElseAtTheFirstDash) {
    struct Case {
        const char* code;
        const char* language;
        const char* region;
        const char* written;
    };
    // In zh-Hans_CN the underscore wins although the dash comes first, giving zh-hans and cn;
    // splitting at the dash would give zh and hans_cn. Codes are written with a dash, so reading
    // zh-hans-cn back splits it after zh instead.
    const Case cases[] = {
        {"pt_BR", "pt", "br", "pt-br"},
        {"pt-BR", "pt", "br", "pt-br"},
        {"en", "en", "", "en"},
        {"zh-Hans_CN", "zh-hans", "cn", "zh-hans-cn"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const Language language = Language::FromCode(c.code);
        EXPECT_EQ(language.language(), c.language) << c.code;
        EXPECT_EQ(language.region(), c.region) << c.code;
        EXPECT_EQ(language.ToCode(), c.written) << c.code;
        EXPECT_EQ(language.ToString(), c.written) << c.code;
    }
}

TEST(Language, WellFormedCodesAndRightToLeftScripts) {
    // Both separators and either letter case pass; fil shows that a language may have three
    // letters, and es-419 that a region may be numeric.
    for (const char* good : {"en", "ar", "pt-BR", "pt_br", "zh-cn", "fil", "es-419"})
        EXPECT_TRUE(Language::IsWellFormedCode(good)) << good;
    // These fail for their length, for a region that is absent or too short, or for characters
    // that do not belong in a code, such as path dots, a space or an escape byte.
    for (const char* bad : {"", "e", "english", "pt-", "pt-b", "../x", "en us", "ar\x1b[2J", "1a"})
        EXPECT_FALSE(Language::IsWellFormedCode(bad)) << bad;
    // The region does not affect the direction: ar-eg reads like ar. An empty code counts as left
    // to right.
    for (const char* rtl : {"ar", "he", "fa", "ur", "ar-eg"})
        EXPECT_TRUE(Language::FromCode(rtl).IsRightToLeft());
    for (const char* ltr : {"en", "de", "ja", "tr", ""})
        EXPECT_FALSE(Language::FromCode(ltr).IsRightToLeft());
}

}  // namespace
}  // namespace vora
