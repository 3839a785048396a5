// Every text the game shows is a localization key's text in the player's language, never the key
// itself: for each language of assets/texts/languages.txt the whole game runs in-process through the opening
// tutorials (their captions, the continue prompt, the result window), the first level after them (the hint
// button), the pack list, a level list and the settings window, and every text on screen in any frame is read
// (a hidden text is localized when it is first shown, before it is drawn). No presentation-form code point
// reaches the renderer: right-to-left texts are the tables' logical text, laid out by the engine's bidi path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "engine/render/utf8.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/ui_text.hpp"
#include "services/localization/localization_config.hpp"
#include "support/run_process.hpp"
#include "support/shipped_languages.hpp"

namespace vora {
namespace {

class VisibleTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(VisibleTexts, NoScreenOrWindowShowsALocalizationKey) {
    const std::string code = GetParam();
    const auto dir = testing::TestScratch("visible_texts_test") / code;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto script = dir / "tour.script";
    // Through the eight opening tutorials (the tab bar shows once they are done).
    std::string tour = "wait-idle\n";
    for (int level = 0; level < 8; ++level)
        // 1-8 solved by its stored solution misses a star: "Continue" is either variant's button.
        tour += "solve-level\nwait-idle\ntap-object Continue\nwait-idle\n";
    std::ofstream(script) << tour
                          << "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack 0\nwait-idle\n"
                             "tap-object Toggle.Skins\nwait-idle\ntap-object Settings\nwait-idle\nquit\n";
    ApplicationOptions options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.script = script.string();
    options.webDriver = "null";
    options.audioDriver = "null";
    Application app(options);
    GamePlatform platform;
    const std::string device = testing::DeviceLanguageFor(code, testing::ShippedLanguages());
    platform.options.language = device;
    InstallGame(app, platform);
    std::set<std::string> seen;
    std::optional<Connection> hook;
    app.OnStart([&](Application& a) {
        hook = a.AddFrameHook(FramePhase::Render, [&] {
            for (const UiText* text : a.GetEngine().Scenes().FindObjectsOfType<UiText>(false))
                seen.insert(text->text);
        });
    });
    ScopedLogCapture log;
    ASSERT_EQ(app.Run(), 0);
    EXPECT_FALSE(log.Contains("[Localization]")) << "a lookup missed in " << code;

    // Keys are dotted words ("tab.comingSoon", "pack.1.title", "economy.no_currency.title").
    const std::regex key(R"(^[a-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+$)");
    for (const std::string& text : seen) {
        EXPECT_FALSE(std::regex_match(text, key)) << "shown as a key: " << text;
        for (char32_t c : DecodeUtf8(text))
            EXPECT_FALSE(c >= 0xFB50 && c <= 0xFEFF) << "presentation form in: " << text;
    }
    const auto tables = testing::ShippedTables();
    const LanguageData& table = *tables->GetLanguageData(Language::FromCode(device));
    // The heads-up display's caption of the first tutorial and its continue prompt (the hint button
    // in the display's band shows its bulb and price, no name).
    for (const char* expected : {"pack.1.title", "result.wellDone", "result.continue", "tab.levelPacks",
                                 "tutorial.1-1", "hud.continue", "settings.title"})
        EXPECT_TRUE(seen.count(*table.Find(expected))) << "the tour never showed " << *table.Find(expected);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, VisibleTexts, ::testing::ValuesIn(testing::ShippedLanguages()),
                         [](const auto& info) { return testing::LanguageTestName(info.param); });

}  // namespace
}  // namespace vora
