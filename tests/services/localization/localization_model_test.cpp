// Lookups by the device's language: first matching table, English fallback, the key when even that
// is missing; texts come back in logical order in every language.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "services/localization/localization_model.hpp"

namespace vora {
namespace {

// Returns whatever language the test has set and counts the requests; the counter is mutable
// because GetCurrentLanguage is const.
class FixedLanguage : public ILanguageProvider {
public:
    explicit FixedLanguage(Language value) : language(std::move(value)) {}
    Language GetCurrentLanguage() const override {
        ++asked;
        return language;
    }
    Language language;
    mutable int asked = 0;
};

// Wires a model to a provider and a config that live beside it. The model holds pointers to these
// members, so a copied fixture would have a model still pointing into the original.
struct ModelFixture {
    explicit ModelFixture(Language language) : provider(std::move(language)) {
        model.languageProvider = &provider;
        model.config = &config;
    }
    FixedLanguage provider;
    LocalizationConfig config;
    LocalizationModel model;
};

TEST(LocalizationModel, TakesTheFirstTableOfTheDeviceLanguageElseEnglish) {
    struct Case {
        const char* device;
        std::vector<const char*> tables;
        const char* shown;
    };
    // Order matters only among tables that match. For pt_BR, pt-pt is passed over because the
    // regions differ, leaving en; for de, which names no region, de-at matches.
    const Case cases[] = {
        {"pt_BR", {"en", "pt", "pt-pt"}, "pt"}, {"pt_BR", {"en", "pt-pt"}, "en"},
        {"pt_PT", {"en", "pt-br", "pt"}, "pt"}, {"ar_EG", {"en", "ar"}, "ar"},
        {"de", {"en", "de-at"}, "de-at"},
    };
    for (const Case& c : cases) {
        ModelFixture f(Language::FromCode(c.device));
        // Each table stores its own code as the text of k, so the string that comes back names the
        // table that was chosen.
        for (const char* table : c.tables)
            f.config.languages.push_back({Language::FromCode(table), {{"k", table}}});
        ScopedLogCapture log;
        EXPECT_EQ(f.model.GetString("k"), c.shown) << c.device;
    }
}

TEST(LocalizationModel, FallsBackOnceALanguageThenToTheKeyAndToTheDefault) {
    ModelFixture f(Language("sw"));
    f.config.languages.push_back({Language::EN, {{"result.continue", "Continue"}}});
    ScopedLogCapture log;
    EXPECT_EQ(f.model.GetString("result.continue"), "Continue");
    EXPECT_EQ(f.model.GetString("result.continue"), "Continue");
    // Two lookups in sw both fell back to English, but the message is logged just once.
    EXPECT_EQ(log.Count("[Localization] Localization for language: 'sw' not found. Falling back to: 'en'."),
              1);
    EXPECT_EQ(f.model.GetString("no.such.key"), "no.such.key");
    // The second argument replaces the key as the last resort; it does not override a text that
    // exists, as the next expectation shows.
    EXPECT_EQ(f.model.GetString("no.such.key", "fallback"), "fallback");
    EXPECT_EQ(f.model.GetString("result.continue", "fallback"), "Continue");
    // The provider is asked on every lookup.
    EXPECT_EQ(f.provider.asked, 5);

    f.config.languages.clear();
    // The fallback message from the lookups above is still in the capture and would make the last
    // check fail.
    log.Clear();
    EXPECT_EQ(f.model.GetString("result.continue"), "result.continue");
    EXPECT_FALSE(log.Contains("Falling back"));
}

TEST(LocalizationModel, NoEnglishTableEitherIsAnErrorAndShowsTheKey) {
    ModelFixture f(Language("ja"));
    // A German table is present but is not used as a substitute: only the device's language and
    // English are tried.
    f.config.languages.push_back({Language("de"), {{"k", "de"}}});
    ScopedLogCapture log;
    EXPECT_EQ(f.model.GetString("k"), "k");
    EXPECT_TRUE(
        log.Contains("[Localization] Localization for language: 'ja' not found and there is no "
                     "localization for default language: 'en'."));
}

TEST(LocalizationModel, RightToLeftTextsComeBackInLogicalOrderWithoutATrailingBreak) {
    ModelFixture f(Language("ar", "eg"));
    const std::string text = "المستوى 12\nمن 30";
    f.config.languages.push_back({Language::AR, {{"k", text}}});
    // The comparison is exact, so reordering the letters or digits, or adding a line break at the
    // end, would fail it.
    EXPECT_EQ(f.model.GetString("k"), text);
    EXPECT_TRUE(f.model.IsRightToLeft());
    // Hebrew has no table here, yet the answer is true: the direction follows the provider's
    // current language, not the table that supplies the text.
    f.provider.language = Language("he");
    EXPECT_TRUE(f.model.IsRightToLeft());
    f.provider.language = Language("de");
    EXPECT_FALSE(f.model.IsRightToLeft());
}

TEST(LocalizationModel, FormatFillsNumberedPlaceholders) {
    EXPECT_EQ(LocalizationModel::Format("Level {0} of {1}", {"3", "30"}), "Level 3 of 30");
    EXPECT_EQ(LocalizationModel::Format("{0}{0}", {"ab"}), "abab");
    // Index 1 has no argument in a list of one, so the placeholder is left as written.
    EXPECT_EQ(LocalizationModel::Format("{1} stays", {"x"}), "{1} stays");
    // An inserted argument is not scanned again, so text that itself contains {0} comes through
    // unchanged.
    EXPECT_EQ(LocalizationModel::Format("{0}", {"{0}"}), "{0}");
}

}  // namespace
}  // namespace vora
