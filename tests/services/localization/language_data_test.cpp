// Imported text files and lookups in one table.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "services/localization/localization_config.hpp"

namespace vora {
namespace {

TEST(LanguageData, ImportKeepsCommasAfterTheFirstDropsQuotesAndTurnsBackslashNIntoALineBreak) {
    LocalizationConfig config;
    ScopedLogCapture log;
    // Six lines go in and four entries come out: the line without a comma is skipped, and the
    // second greeting is refused with a warning, so the first value stays.
    config.Parse(Language("de"),
                 "greeting,Hallo, Welt, wie geht's?\n"
                 "quoted,\"Sag \"\"Ja\"\"\"\n"
                 "twoLines,Erste Zeile\\nZweite Zeile\n"
                 "no comma here\n"
                 "greeting,second value\n"
                 "empty,\n");
    const LanguageData* data = config.GetLanguageData(Language("de"));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->idsList.size(), 4u);
    EXPECT_EQ(data->GetString("greeting"), "Hallo, Welt, wie geht's?");
    // The file text is "Sag ""Ja""", and all of its quotes go, including the doubled ones that CSV
    // would read as one literal quote.
    EXPECT_EQ(data->GetString("quoted"), "Sag Ja");
    EXPECT_EQ(data->GetString("twoLines"), "Erste Zeile\nZweite Zeile");
    // A missing key would come back as the word "empty", so getting "" proves that the entry was
    // stored with an empty value.
    EXPECT_EQ(data->GetString("empty"), "");
    EXPECT_EQ(log.Count("[Localization] IDS with a key: 'greeting' already exists in a 'de' language data."),
              1);
}

TEST(LanguageData, AMissingKeyIsShownAsItselfWithAWarning) {
    LanguageData data{Language("fr"), {{"a", "A"}}};
    ScopedLogCapture log;
    EXPECT_EQ(data.GetString("A"), "A");  // keys are case-sensitive
    EXPECT_EQ(data.GetString("missing.key"), "missing.key");
    EXPECT_TRUE(
        log.Contains("[Localization] IDS with a key: 'missing.key' not found in a 'fr' language data."));
}

TEST(LocalizationConfig, FindsTheFirstEqualTableAndCreatesOneOnRequest) {
    LocalizationConfig config;
    config.languages = {{Language("pt"), {{"k", "pt"}}}, {Language("pt", "pt"), {{"k", "pt-pt"}}}};
    // The plain pt table equals pt-br because it has no region; pt-pt would not match, since both
    // regions are set and differ.
    EXPECT_EQ(config.GetLanguageData(Language("pt", "br"))->GetString("k"), "pt");
    EXPECT_FALSE(config.HasLanguage(Language("de")));
    // Passing true adds a table when none matches, which is why the HasLanguage answer changes
    // from false to true around this line.
    config.GetLanguageData(Language("de"), true)->idsList.push_back({"k", "de"});
    EXPECT_TRUE(config.HasLanguage(Language("de")));
    // Two tables plus the created de one; the earlier pt-br lookup added nothing.
    EXPECT_EQ(config.languages.size(), 3u);

    // Stored as codes and read back as written.
    LocalizationConfig copy;
    copy.ReadJson(config.WriteJson());
    ASSERT_EQ(copy.languages.size(), 3u);
    EXPECT_EQ(copy.languages[1].language.ToCode(), "pt-pt");
    EXPECT_EQ(copy.languages[2].idsList[0].value, "de");
    config.Clear();
    EXPECT_TRUE(config.languages.empty());
}

}  // namespace
}  // namespace vora
