// The consent pop-up's message files and the choice of its language.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.hpp"
#include "services/consent/localization_manager.hpp"
#include "services/consent/supported_languages.hpp"

namespace vora {
namespace {

// The input mixes both line endings, a blank line, a line without a tilde and a last line without
// a newline; the last one must still be read.
TEST(ConsentMessages, LinesSplitAtTheFirstTildeWithCodesNormalisedAndTheFirstOfACodeKept) {
    const auto messages = ParseConsentMessages(
        "GDPR_ACCEPT~Accept\r\n"
        "\n"
        "no tilde on this line\n"
        "Gdpr Reject ~Decline~ or not\n"
        "gdpr_accept~second one\n"
        "GDPR_EMPTY~\n"
        "GDPR-POLICY~Policy");
    // Codes are lowercased and lose their spaces, so "Gdpr Reject" becomes "gdprreject", but
    // underscores and hyphens stay. Only the first tilde separates, which leaves the second one in
    // "Decline~ or not". The later gdpr_accept is dropped, and an empty text is still an entry.
    const std::map<std::string, std::string> expected = {{"gdpr_accept", "Accept"},
                                                         {"gdprreject", "Decline~ or not"},
                                                         {"gdpr_empty", ""},
                                                         {"gdpr-policy", "Policy"}};
    EXPECT_EQ(messages, expected);
}

// A source with message files for the given codes; "CODE~<language>" in each.
ConsentLanguageSource Source(std::vector<std::string> files, DeviceLocale device,
                             std::optional<std::string> preference = std::nullopt) {
    ConsentLanguageSource source;
    // The file list is captured by value because the callback is kept in the returned source and
    // runs after this function's arguments are gone.
    source.loadMessages = [files](std::string_view code) -> std::optional<std::string> {
        // The text of GDPR_TWO holds a backslash and an n as two characters, followed by a real CR
        // LF, so a test can tell the escape from the line ending.
        for (const std::string& file : files)
            if (file == code) return "GDPR_ACCEPT~accept " + file + "\nGDPR_TWO~one\\ntwo\r\n";
        return std::nullopt;
    };
    source.languagePreference = [preference] { return preference; };
    source.device = std::move(device);
    return source;
}

// One row: the codes that have a file, the device's language and region, the stored preference if
// there is one, and the code that must win.
struct LanguageCase {
    const char* name;
    std::vector<std::string> files;
    DeviceLocale device;
    std::optional<std::string> preference;
    const char* chosen;
};

class ConsentLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ConsentLanguage, IsThePreferenceOrTheDeviceLanguageOrItsRegionalFormElseEnglish) {
    const LanguageCase& c = GetParam();
    // The capture starts after Configure, so the one expected log line must come from the first
    // GetCurrentLanguage, which is where the language gets chosen.
    LocalizationManager::Configure(Source(c.files, c.device, c.preference));
    ScopedLogCapture log;
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), c.chosen);
    EXPECT_EQ(log.Count("localization manager initialized: " + std::to_string(c.files.size()) +
                        " languages detected; this device language is: " + c.chosen),
              1);
}

// Each row removes one step of the choice. With device pt and AO there is neither a pt nor a pt_AO
// file, so English is taken and not another Portuguese. The preference "xx" has no file and is
// passed over, after which pt with BR gives pt_BR. Without any files the answer is still "en".
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentLanguage,
    ::testing::Values(
        LanguageCase{"DeviceLanguage", {"en", "de"}, {"de", "AT"}, {}, "de"},
        LanguageCase{
            "RegionalFormWhenTheLanguageHasNoFile", {"en", "pt_BR", "pt_PT"}, {"pt", "BR"}, {}, "pt_BR"},
        LanguageCase{"OtherRegion", {"en", "pt_BR", "pt_PT"}, {"pt", "PT"}, {}, "pt_PT"},
        LanguageCase{"PortugueseOfNoRegionWithAFile", {"en", "pt_BR", "pt_PT"}, {"pt", "AO"}, {}, "en"},
        LanguageCase{"NoFileForTheDevice", {"en", "de"}, {"sw", "KE"}, {}, "en"},
        LanguageCase{"StoredPreferenceFirst", {"en", "de", "ja"}, {"de", "DE"}, "ja", "ja"},
        LanguageCase{"UnknownPreferenceFallsToTheRegionalForm", {"en", "pt_BR"}, {"pt", "BR"}, "xx", "pt_BR"},
        LanguageCase{"NoFilesAtAll", {}, {"de", "DE"}, {}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentLocalization, MessagesIgnoreCaseAndSpacesOfTheCodeAndLoseTheirLineBreaks) {
    LocalizationManager::Configure(Source({"en"}, {"en", "GB"}));
    EXPECT_EQ(LocalizationManager::GetMessage("GDPR_ACCEPT"), "accept en");
    EXPECT_EQ(LocalizationManager::GetMessage(" gdpr_Accept "), "accept en");
    // The real line ending is gone, while the two-character escape comes back unchanged.
    EXPECT_EQ(LocalizationManager::GetMessage("GDPR_TWO"), "one\\ntwo");
    ScopedLogCapture log;
    // Spaces are ignored in a code but underscores are not, so this one matches nothing. The
    // result is "?", and the log names the code as the caller wrote it.
    EXPECT_EQ(LocalizationManager::GetMessage("GDPRACCEPT"), "?");
    EXPECT_EQ(log.Count("Missing: GDPRACCEPT"), 1);
}

// A dot means that no messages were loaded at all, unlike the "?" given for a single unknown code.
TEST(ConsentLocalization, WithoutAnyFileEveryMessageIsADot) {
    LocalizationManager::Configure(Source({}, {"en", ""}));
    EXPECT_EQ(LocalizationManager::GetMessage("GDPR_ACCEPT"), ".");
}

TEST(ConsentLocalization, ForcingALanguageWithoutAFileKeepsTheLanguage) {
    LocalizationManager::Configure(Source({"en", "fr"}, {"en", ""}));
    LocalizationManager::ForceLanguage("fr");
    EXPECT_EQ(LocalizationManager::GetMessage("GDPR_ACCEPT"), "accept fr");
    ScopedLogCapture log;
    // French is forced first so that a refused change can be told from a fall back to English.
    LocalizationManager::ForceLanguage("xx");
    EXPECT_EQ(log.Count("Could not force xx, code is not present"), 1);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "fr");
}

TEST(ConsentLocalization, KnowsTheNineteenLanguagesByTheirCodesInOrder) {
    ASSERT_EQ(LocalizationManager::validLanguages().size(), 19u);
    EXPECT_EQ(LocalizationManager::validLanguages()[1], "pt_BR");
    EXPECT_EQ(ToCode(SupportedLanguages::th), "th");
    EXPECT_EQ(SupportedLanguageFromCode("pt_PT"), SupportedLanguages::pt_PT);
    EXPECT_EQ(SupportedLanguageFromCode("pt-PT"), std::nullopt);
    // The position in the code table must equal the enum's value, so a language added to one has
    // to be added at the same place in the other.
    for (std::size_t i = 0; i < kSupportedLanguageCodes.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(*SupportedLanguageFromCode(kSupportedLanguageCodes[i])), i);
}

}  // namespace
}  // namespace vora
