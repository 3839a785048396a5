// The consent pop-up through the whole game: a first start shows it in the player's language before
// the main scene, an answer is stored once and the game opens; a later start shows none.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "engine/render/unicode_text.hpp"
#include "engine/render/utf8.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/consent/consent_popup.hpp"
#include "services/consent/localization_manager.hpp"
#include "services/consent/supported_languages.hpp"
#include "support/game_run.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

// The same name gives the same folder on each call, which lets a test seed the folder before Play
// or start the game twice on it. Nothing is cleared here, so a test that needs a first start
// removes the folder itself.
fs::path RunDir(const std::string& name) {
    return testing::TestScratch("consent_popup_test") / name;
}

/// The messages of a language's file as shipped.
std::map<std::string, std::string> Messages(std::string_view code) {
    // Takes the code as the file name, underscore included ("pt_BR"), and reads from the source
    // tree, so the expected texts are parsed from the message files themselves.
    return ParseConsentMessages(
        testing::Slurp(fs::path(VORA_SOURCE_DIR) / "assets/consent" / std::string(code)));
}

/// The --lang code of a consent language ("pt_BR" -> "pt-BR").
std::string LangOption(std::string code) {
    for (char& c : code)
        if (c == '_') c = '-';
    return code;
}

// What one run leaves behind for the checks. Some fields depend on script lines: mainLoads stays
// empty without "listen", links without "links" and underlineRatios without "measure-lines".
struct ConsentRun {
    int exit = -1;
    std::map<std::string, Json> dumps;
    std::string log;
    /// Game time of each load of the main scene, and of each tap the script made ("mark").
    std::vector<double> mainLoads;
    std::vector<double> marks;
    std::vector<std::string> links;
    /// Underline width over the laid-out width of its text, by underline ("LineTerms", ...).
    std::map<std::string, double> underlineRatios;
    // Empty when the key was never stored, which keeps "no answer" apart from a declined 0.
    std::optional<std::int64_t> consent;
    std::optional<std::int64_t> firstBoot;
};

/// Plays `script` (with "dump NAME", "mark" and "measure-lines" lines) on the data folder of
/// `name`, as the game binary starts: asking for consent. The folder is kept for a later start.
ConsentRun Play(const std::string& name, const std::string& language, const std::string& script,
                const std::optional<fs::path>& assets = std::nullopt) {
    const fs::path dir = RunDir(name);
    // Creates without clearing, so preferences from an earlier start or seeded by the test
    // survive.
    fs::create_directories(dir / "data");
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;
    ConsentRun run;
    {
        // The application lives in this inner scope, so it is destroyed before the dumps and the
        // preferences file are read below.
        ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", dir / "run.script");
        options.width = 540;
        options.height = 960;
        // The "links" step casts the opener to NullLinkOpener and records nothing for another
        // kind, so it relies on this driver.
        options.linkDriver = "null";
        Application app(options);
        GamePlatform platform;
        if (assets) platform.content.resources = Resources(*assets);
        platform.options.language = language;
        platform.options.askConsent = true;
        InstallGame(app, platform);
        // Declared outside the step, so the connection outlives the "listen" step that fills it.
        // Being declared after the application, it is also destroyed before it.
        Connection loads;
        testing::RegisterStep(app, "mark", [&] { run.marks.push_back(app.GetEngine().Loop().Time().time); });
        // Loads are recorded from this step on, so a script puts "listen" first. Both "mark" and
        // the listener read the loop's time, which is why the tests can subtract one from the
        // other.
        testing::RegisterStep(app, "listen", [&] {
            loads = app.GetEngine().Scenes().SceneLoaded().AddListener([&](const std::string& scene) {
                if (scene == "Main") run.mainLoads.push_back(app.GetEngine().Loop().Time().time);
            });
        });
        testing::RegisterStep(app, "measure-lines", [&] {
            SceneManager& scenes = app.GetEngine().Scenes();
            for (const char* text : {"Terms", "Privacy", "Decline"}) {
                SceneObject* label = nullptr;
                SceneObject* line = nullptr;
                for (SceneObject* object : scenes.Objects()) {
                    // The label must also carry a UiText, since its name alone could match another
                    // object. The underline is found by name, "Line" plus the text's name.
                    if (object->Name() == text && object->GetComponent<UiText>()) label = object;
                    if (object->Name() == std::string("Line") + text) line = object;
                }
                // A missing pair leaves no entry, which the test notices by counting three ratios.
                if (!label || !line) continue;
                const float scale = label->GetComponentInParent<Canvas>()->ScaleFactor();
                const float drawn = static_cast<float>(label->GetComponent<UiText>()->RenderedSize().width);
                const float width = line->GetComponent<RectTransform>()->SizeDelta().x * scale;
                // Text drawn with no width gives 0 instead of a division by zero, and 0 then fails
                // the check for a ratio near 1.
                run.underlineRatios[std::string("Line") + text] = drawn > 0 ? width / drawn : 0;
            }
        });
        testing::RegisterStep(app, "links", [&] {
            if (auto* links = dynamic_cast<NullLinkOpener*>(&app.Links())) run.links = links->Opened();
        });
        // Capture starts after the game is installed, so the log holds what is written from here
        // on. The entries are copied out before the capture ends with the scope.
        ScopedLogCapture log;
        run.exit = app.Run();
        for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    }
    run.dumps = testing::ReadDumps(dumping, dir);
    PreferencesStore store(dir / "data" / kPreferencesFileName);
    // The key is looked up first, so that a missing answer stays empty and is not read as some
    // default number.
    if (store.HasKey("ads-consent")) run.consent = store.GetInt("ads-consent");
    if (store.HasKey("first_boot")) run.firstBoot = store.GetInt("first_boot");
    return run;
}

/// True when the dump shows the main scene's screens and no pop-up.
bool ShowsTheGameAlone(const Json& dump) {
    // Both halves are needed: a missing pop-up alone would also be true of a screen where the game
    // has not opened yet.
    return testing::dump::Count(dump, kConsentPopupName) == 0 &&
           testing::dump::Seen(dump, "GameplayUI/TopRow/LevelNumber");
}

// The font file a text of the pop-up asks for in each language with a script of its own.
const std::map<std::string, std::string> kScriptFonts = {{"ar", "NotoSansArabic"},
                                                         {"hi", "NotoSansDevanagari"},
                                                         {"th", "NotoSansThai"},
                                                         {"ko", "NotoSansCJK"},
                                                         {"zh", "NotoSansCJK"}};

// Golden pictures of the scripts that take fonts of their own.
const std::map<std::string, std::string> kGoldens = {{"ar", "consent_ar.png"},
                                                     {"hi", "consent_hi.png"},
                                                     {"th", "consent_th.png"},
                                                     {"ko", "consent_ko.png"},
                                                     {"zh", "consent_zh.png"}};

class ConsentPopup : public ::testing::TestWithParam<std::string> {};

// Clears the folder so that this is a first start, then does everything in one run per language.
// The pop-up is dumped, measured and pictured before the tap, because the tap takes it away. The
// two seconds that follow cover the 1.25 s that accepting waits before the main scene loads.
TEST_P(ConsentPopup, ShowsTheLanguagesOwnTextsThenAcceptingStoresConsentAndOpensTheGame) {
    const std::string code = GetParam();
    fs::remove_all(RunDir(code));
    const fs::path shot = RunDir(code) / "popup.png";
    const ConsentRun run =
        Play(code, LangOption(code),
             "listen\nwait-seconds 1\ndump popup\nmeasure-lines\nscreenshot " + shot.string() +
                 "\ntap-object AcceptButton\nwait-seconds 2\nwait-idle\ndump game\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    // The option was passed with a hyphen, so this also checks that the game turned it back into
    // the consent code, such as "pt-BR" into "pt_BR".
    EXPECT_NE(run.log.find("this device language is: " + code), std::string::npos) << run.log;
    ASSERT_TRUE(run.dumps.contains("popup") && run.dumps.contains("game")) << run.log;
    const Json& popup = run.dumps.at("popup");
    const auto messages = Messages(code);
    using testing::dump::TextOf;
    EXPECT_EQ(TextOf(popup, "Popup/Title"), messages.at("gdpr_terms"));
    EXPECT_EQ(TextOf(popup, "Popup/Subtext"), messages.at("gdpr_title2"));
    EXPECT_EQ(TextOf(popup, "TermsButton/Terms"), messages.at("gdpr_terms"));
    EXPECT_EQ(TextOf(popup, "PrivacyButton/Privacy"), messages.at("gdpr_policy"));
    // The button shows its message in upper case. The message is decoded first so that whole
    // characters are converted, not UTF-8 bytes, and the language code goes along with them.
    EXPECT_EQ(TextOf(popup, "AcceptButton/Accept"),
              EncodeUtf8(UpperCase(DecodeUtf8(messages.at("gdpr_accept")), code)));
    EXPECT_EQ(TextOf(popup, "DeclineButton/Decline"), messages.at("gdpr_reject"));
    // Languages missing from the map skip the font check.
    if (const auto font = kScriptFonts.find(code); font != kScriptFonts.end()) {
        for (const char* text : {"Popup/Title", "Popup/Subtext", "Terms", "Privacy", "Accept", "Decline"}) {
            const Json* object = testing::dump::Find(popup, text);
            ASSERT_NE(object, nullptr) << text;
            EXPECT_NE(object->value("font", "").find(font->second), std::string::npos) << text;
        }
    }
    // Each underline is as wide as its text is drawn (within the rounding of the smaller picture).
    ASSERT_EQ(run.underlineRatios.size(), 3u);
    for (const auto& [line, ratio] : run.underlineRatios) EXPECT_NEAR(ratio, 1.0, 0.08) << line;

    EXPECT_TRUE(ShowsTheGameAlone(run.dumps.at("game"))) << run.log;
    EXPECT_EQ(run.mainLoads.size(), 1u);
    EXPECT_EQ(run.consent, 1);
    EXPECT_EQ(run.firstBoot, 1);
    if (const auto golden = kGoldens.find(code); golden != kGoldens.end()) {
        const GoldenResult result =
            CompareWithGolden(Image::LoadPng(shot),
                              fs::path(VORA_SOURCE_DIR) / "tests/app/golden" / golden->second, {8, 0.002});
        EXPECT_TRUE(result.passed) << golden->second << ": " << result.message;
    }
}

// The code itself serves as the test's name. GoogleTest accepts letters, digits and underscores
// there, so "pt_BR" works where "pt-BR" would be refused.
INSTANTIATE_TEST_SUITE_P(Languages, ConsentPopup, ::testing::ValuesIn(LocalizationManager::validLanguages()),
                         [](const auto& info) { return info.param; });

// Taps decline shortly after accept, while the delay of the accepted answer is still running. A
// second answer that counted would store 0 or load the main scene twice.
TEST(ConsentFlow, TheFirstAnswerCountsAndTheMainSceneLoadsOnceAfterTheDelay) {
    fs::remove_all(RunDir("twice"));
    const ConsentRun run = Play("twice", "en",
                                "listen\nwait-seconds 1\nmark\ntap-object AcceptButton\nwait 1\n"
                                "tap-object DeclineButton\nwait-seconds 2\nwait-idle\ndump game\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.consent, 1);
    ASSERT_EQ(run.mainLoads.size(), 1u);
    ASSERT_EQ(run.marks.size(), 1u);
    // Accept waits 1.25 s before the main scene loads.
    EXPECT_GE(run.mainLoads[0] - run.marks[0], 1.25);
    // The upper bound leaves 0.1 s for frame steps, so the load must come between 1.25 s and 1.35
    // s after the mark.
    EXPECT_LT(run.mainLoads[0] - run.marks[0], 1.25 + 0.1);
    ASSERT_TRUE(run.dumps.contains("game"));
    EXPECT_TRUE(ShowsTheGameAlone(run.dumps.at("game")));
}

// Runs the game twice on one folder, which is cleared before the first start and not before the
// second.
TEST(ConsentFlow, DecliningStoresZeroLoadsTheGameAtOnceAndALaterStartAsksNoMore) {
    fs::remove_all(RunDir("decline"));
    const ConsentRun first = Play("decline", "de",
                                  "listen\nwait-seconds 1\nmark\ntap-object DeclineButton\nwait-seconds 1\n"
                                  "wait-idle\ndump game\nquit\n");
    ASSERT_EQ(first.exit, 0) << first.log;
    EXPECT_EQ(first.consent, 0);
    EXPECT_EQ(first.firstBoot, 1);
    ASSERT_EQ(first.mainLoads.size(), 1u);
    ASSERT_EQ(first.marks.size(), 1u);
    // Three frames at 60 per second, 0.05 s, with a tiny margin for rounding. This is far below
    // the 1.25 s of accepting, so a delay on this path would fail.
    EXPECT_LE(first.mainLoads[0] - first.marks[0], 3.0 / 60 + 1e-6);
    EXPECT_TRUE(ShowsTheGameAlone(first.dumps.at("game")));

    // The same data folder: straight into the game, the answer kept.
    const ConsentRun second =
        Play("decline", "de", "listen\nwait 1\ndump start\nwait-idle\ndump game\nquit\n");
    ASSERT_EQ(second.exit, 0) << second.log;
    // Dumped soon after the start, so that a pop-up shown briefly would be caught as well as one
    // still open at the end.
    EXPECT_EQ(testing::dump::Count(second.dumps.at("start"), kConsentPopupName), 0);
    EXPECT_TRUE(ShowsTheGameAlone(second.dumps.at("game")));
    EXPECT_EQ(second.consent, 0);
    // The absent message shows that the second start did not even set up the consent texts.
    EXPECT_EQ(second.log.find("localization manager initialized"), std::string::npos) << second.log;
}

TEST(ConsentFlow, TheLinksOpenTheTermsAndThePrivacyPagesAndTheQuestionStays) {
    fs::remove_all(RunDir("links"));
    const ConsentRun run = Play("links", "fr",
                                "wait-seconds 1\ntap-object TermsButton\ntap-object PrivacyButton\nwait 1\n"
                                "links\ndump popup\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    // Compares whole lists, so the order of the taps counts and an extra or repeated link fails.
    EXPECT_EQ(run.links, (std::vector<std::string>{kTermsOfServiceAddress, kPrivacyPolicyAddress}));
    EXPECT_TRUE(testing::dump::Seen(run.dumps.at("popup"), "AcceptButton"));
    // Tests whether an answer exists, not its value, so a stored 0 would fail here too.
    EXPECT_FALSE(run.consent);
}

TEST(ConsentFlow, TheStoredLanguageOverridesTheDevicesForThePopUp) {
    fs::remove_all(RunDir("stored"));
    fs::create_directories(RunDir("stored") / "data");
    // Written before the game starts. The temporary store is gone at the end of this statement,
    // before Play runs on the same file, and Play keeps the folder as it finds it.
    PreferencesStore(RunDir("stored") / "data" / kPreferencesFileName).SetString("Language", "vi");
    // The device language is English, so a Vietnamese label can come only from the stored setting.
    const ConsentRun run = Play("stored", "en", "wait-seconds 1\ndump popup\nquit\n");
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(testing::dump::TextOf(run.dumps.at("popup"), "DeclineButton/Decline"),
              Messages("vi").at("gdpr_reject"));
}

TEST(ConsentFlow, WithoutReadableMessagesTheGameOpensAndStoresNoAnswer) {
    const fs::path dir = RunDir("nofiles");
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Works on a copy of the assets, so the consent folder can be removed without touching the
    // files other tests use.
    fs::copy(VORA_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    fs::remove_all(dir / "assets" / "consent");
    const ConsentRun run = Play("nofiles", "en", "wait-idle\ndump game\nquit\n", dir / "assets");
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_NE(run.log.find("[Consent] No message file under consent/ could be read"), std::string::npos);
    EXPECT_TRUE(ShowsTheGameAlone(run.dumps.at("game")));
    // Nothing is stored, not even the 0 of a declined answer, because the player was never asked.
    EXPECT_FALSE(run.consent);
}

}  // namespace
}  // namespace vora
