// The gameplay tab's heads-up display as a player meets it: the game's own composition runs in
// this process from a script of touches, and "dump NAME" lines write what the interface draws
// (dump-ui) for the test to read.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "gameplay/hud/gameplay_ui_view.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using testing::SaveWithLevelsDone;
using testing::dump::Count;
using testing::dump::Find;
using testing::dump::Seen;
using testing::dump::TextOf;

struct HudRun {
    int exit = -1;
    std::map<std::string, Json> dumps;
    std::string log;
    std::filesystem::path data;
};

/// Plays `script` headless at 540x960 on a fresh save, or on `save` as the packs' record.
HudRun Play(const std::string& name, const std::string& script, const std::string& save = "") {
    const auto dir = testing::TestScratch("hud_play_test") / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    if (!save.empty())
        PreferencesStore(dir / "data" / kPreferencesFileName).SetString("LevelPacks.Save", save);
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;

    HudRun run;
    run.data = dir / "data";
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(run.data, dir / "run.script"));
    GamePlatform platform;
    InstallGame(app, platform);
    // Ten seconds at most; the dumps after it tell what went wrong.
    testing::RegisterWaitWon(app);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

std::string ColourOf(const Json& dump, const std::string& end) {
    const Json* o = Find(dump, end);
    return o ? o->value("color", "") : "";
}

int Loads(const std::string& log, const std::string& level) {
    int count = 0;
    const std::string line = "[Gameplay] Loading level " + level + "\n";
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
}

constexpr const char* kStars = "GameplayUI/TopRow/Stars/";
// The lit and the dim star of the shared palette.
constexpr const char* kLit = "#f0e442ff";

// The star tutorial (1-8) through the heads-up display: its name and its two stars (one lit from
// the start), a restart from the button, a win with one star that shrinks the buttons away and
// shows the continue prompt, whose tap opens the result window at once (and only one); continuing
// pays the star once and leads past the tutorial, where the tab bar and the counter show.
TEST(HudPlay, ALevelIsPlayedThroughTheHeadsUpDisplay) {
    const HudRun run =
        Play("level",
             "wait-idle\nwait-seconds 0.5\ndump start\n"
             "tap-tile 2\ntap-object RestartButton\nwait-idle\nwait-seconds 0.5\ndump restarted\n"
             "tap-tile 2\ntap-tile 3\nwait-won\ndump won\n"
             "tap-object GameplayContinueButton\nwait 2\ndump opened\nwait-idle\ndump settled\n"
             "tap-object RestartVariant/Continue\nwait-idle\nwait-seconds 0.5\ndump next\nquit\n",
             SaveWithLevelsDone(7));
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), 6u) << run.log;

    for (const char* name : {"start", "restarted"}) {
        SCOPED_TRACE(name);
        const Json& d = run.dumps.at(name);
        EXPECT_EQ(TextOf(d, "GameplayUI/TopRow/LevelNumber"), "1-8");
        EXPECT_EQ(TextOf(d, "GameplayUI/Caption/Text"), "A star needs the energy too");
        EXPECT_TRUE(Seen(d, std::string(kStars) + "Star1/Image"));
        EXPECT_TRUE(Seen(d, std::string(kStars) + "Star2/Image"));
        EXPECT_FALSE(Seen(d, std::string(kStars) + "Star3/Image")) << "the level has two stars";
        EXPECT_EQ(ColourOf(d, std::string(kStars) + "Star1/Image"), kLit) << "lit from the start";
        EXPECT_NE(ColourOf(d, std::string(kStars) + "Star2/Image"), kLit);
        EXPECT_TRUE(Seen(d, "Buttons/RestartButton"));
        EXPECT_FALSE(Seen(d, "ContinuePrompt/Prompt"));
        // Still in the opening tutorial: neither the tab bar nor the counter.
        EXPECT_FALSE(Seen(d, "Toggle.LevelPacks/Icon"));
        EXPECT_FALSE(Seen(d, "TopRow/Currency"));
    }
    EXPECT_EQ(Loads(run.log, "1-8"), 2) << run.log;

    const Json& won = run.dumps.at("won");
    EXPECT_EQ(TextOf(won, "ContinuePrompt/Prompt/Text"), "Tap to continue");
    EXPECT_EQ(Count(won, "Windows/ResultWindow"), 0) << "the window waits for its delay";
    EXPECT_EQ(Count(run.dumps.at("opened"), "Windows/ResultWindow"), 1) << "the prompt opens it at once";
    const Json& settled = run.dumps.at("settled");
    EXPECT_EQ(Count(settled, "Windows/ResultWindow"), 1) << "the delayed opening adds no second window";
    EXPECT_TRUE(Seen(settled, "ResultWindow/DoBetter")) << "won with one star of two";
    EXPECT_EQ(TextOf(settled, "ResultWindow/Currency/Amount"), "+10");
    EXPECT_FALSE(Seen(settled, "Buttons/RestartButton")) << "the buttons drop away after a win";
    EXPECT_EQ(ColourOf(settled, std::string(kStars) + "Star1/Image"), kLit);
    EXPECT_NE(ColourOf(settled, std::string(kStars) + "Star2/Image"), kLit);

    const Json& next = run.dumps.at("next");
    EXPECT_EQ(TextOf(next, "GameplayUI/TopRow/LevelNumber"), "1-9");
    EXPECT_TRUE(Seen(next, "Buttons/RestartButton"));
    EXPECT_FALSE(Seen(next, "ContinuePrompt/Prompt"));
    EXPECT_EQ(TextOf(next, "GameplayUI/Caption/Text"), "") << "1-9 is no tutorial";
    EXPECT_TRUE(Seen(next, "Toggle.LevelPacks/Icon")) << "the tutorial is over";
    EXPECT_EQ(TextOf(next, "TopRow/Currency/Amount"), "10");

    PreferencesStore store(run.data / kPreferencesFileName);
    EXPECT_EQ(store.GetInt("Economy.Currency", -1), 10) << "one star paid once";
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_TRUE(save.contains("packs")) << save.dump();
    EXPECT_EQ(save["packs"][0]["levels"][7]["stars"].get<int>(), 1) << save.dump();
}

// A new player's first levels: each opening tutorial names its idea in a caption, and the tab bar
// and the tab's counter stay away until the last of them is won; then they show and the bar works.
TEST(HudPlay, TheTutorialKeepsTheTabBarAwayUntilItsLastLevel) {
    const std::array<const char*, 8> captions = {"Tap a tile to turn it",
                                                 "Light every square",
                                                 "Each square wants its own colour",
                                                 "Colours must not meet",
                                                 "The hexagon lets one colour through",
                                                 "A bridge carries two colours across",
                                                 "Wireless tiles pass the colour on",
                                                 "A star needs the energy too"};
    std::string script = "wait-idle\n";
    for (std::size_t level = 1; level <= captions.size(); ++level)
        script += "wait-seconds 0.5\ndump level" + std::to_string(level) +
                  // 1-8 solved by its stored solution misses a star: "Continue" is either variant's.
                  "\nsolve-level\nwait-idle\ntap-object Continue\nwait-idle\n";
    script += "wait-seconds 0.5\ndump after\ntap-object Toggle.LevelPacks\nwait-idle\ndump packs\nquit\n";
    const HudRun run = Play("tutorial", script);
    ASSERT_EQ(run.exit, 0) << run.log;
    ASSERT_EQ(run.dumps.size(), captions.size() + 2) << run.log;

    for (std::size_t level = 1; level <= captions.size(); ++level) {
        SCOPED_TRACE("1-" + std::to_string(level));
        const Json& d = run.dumps.at("level" + std::to_string(level));
        EXPECT_EQ(TextOf(d, "GameplayUI/TopRow/LevelNumber"), "1-" + std::to_string(level));
        EXPECT_EQ(TextOf(d, "GameplayUI/Caption/Text"), captions[level - 1]);
        EXPECT_FALSE(Seen(d, "Toggle.LevelPacks/Icon"));
        EXPECT_FALSE(Seen(d, "TopRow/Currency"));
    }
    const Json& after = run.dumps.at("after");
    EXPECT_EQ(TextOf(after, "GameplayUI/TopRow/LevelNumber"), "1-9");
    EXPECT_EQ(TextOf(after, "GameplayUI/Caption/Text"), "");
    for (const char* toggle : {"Toggle.LevelPacks", "Toggle.Gameplay", "Toggle.Marketplace", "Toggle.Skins"})
        EXPECT_TRUE(Seen(after, std::string(toggle) + "/Icon")) << toggle;
    EXPECT_TRUE(Seen(after, "TopRow/Currency"));
    EXPECT_TRUE(Find(run.dumps.at("packs"), "LevelPacksScreen/PackList")) << "the bar leads to the packs";
}

}  // namespace
}  // namespace vora
