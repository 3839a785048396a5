// Every text the game shows is a localization key's English text, never the key itself: the
// whole game runs in-process through a first win, the result window, the pack list and a level
// list, and every text component ever built (shown or hidden) is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "app/game_boot.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/scene/ui_text.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

TEST(VisibleTexts, NoScreenOrWindowShowsALocalizationKey) {
    const auto dir = testing::TestScratch("visible_texts_test");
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
    InstallGame(app, platform);
    std::set<std::string> seen;
    std::optional<Subscription> hook;
    app.OnStart([&](Application& a) {
        hook = a.AddFrameHook(FramePhase::Render, [&] {
            for (const UiText* text : a.GetEngine().Scenes().FindObjectsOfType<UiText>(true))
                seen.insert(text->text);
        });
    });
    ASSERT_EQ(app.Run(), 0);

    // Keys are dotted lower-camel words ("tab.comingSoon", "pack.1.title").
    const std::regex key(R"(^[a-z][A-Za-z0-9]*(\.[A-Za-z0-9]+)+$)");
    for (const std::string& text : seen)
        EXPECT_FALSE(std::regex_match(text, key)) << "shown as a key: " << text;
    for (const char* expected :
         {"First Spark", "Well done!", "Continue", "Packs", "Tap to continue", "Tap a tile to turn it"})
        EXPECT_TRUE(seen.count(expected)) << "the tour never showed " << expected;
}

}  // namespace
}  // namespace vora
