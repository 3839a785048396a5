// Telling the level's starting stars from the player's: the game runs in this process on level
// 1-8, which opens with one of its two stars lit. StarsChangedSignal reports that starting count
// after the load and after a restart; PlayerStarsChangedSignal follows only the change of a move,
// with the same payload, in the same frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/preferences_store.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/player_stars_changed_signal.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"

namespace vora {
namespace {

TEST(StarSignals, TheStartingCountIsToldApartFromAPlayersChange) {
    const auto dir = testing::TestScratch("star_signals_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    // Seven levels done: the game resumes at 1-8.
    PreferencesStore(dir / "data" / kPreferencesFileName)
        .SetString("LevelPacks.Save", testing::SaveWithLevelsDone(7));
    // Tile 4 of 1-8 lights its second star; the restart brings the level back to its one star.
    std::ofstream(dir / "run.script") << "wait-idle\ntap-tile 4\nwait-idle\ntap-object RestartButton\n"
                                         "wait-idle\nwait-seconds 0.5\nquit\n";
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    InstallGame(app, platform);

    // What a listener hears, in order, with the frame it hears it in.
    std::vector<std::string> heard;
    std::optional<Connection> hook;
    std::vector<Connection> listening;
    app.OnStart([&](Application& a) {
        hook = a.AddFrameHook(FramePhase::Update, [&] {
            Injector* injector = platform.navigation.injector();
            if (!listening.empty() || !injector) return;
            auto frame = [&a] { return std::to_string(a.GetEngine().Loop().Time().frameCount); };
            listening.push_back(injector->Get<StarsChangedSignal>().AddListener([&heard, frame](int lit,
                                                                                                int all) {
                heard.push_back("stars " + std::to_string(lit) + "/" + std::to_string(all) + " @" + frame());
            }));
            listening.push_back(injector->Get<PlayerStarsChangedSignal>().AddListener([&heard, frame](
                                                                                          int lit, int all) {
                heard.push_back("player " + std::to_string(lit) + "/" + std::to_string(all) + " @" + frame());
            }));
            listening.push_back(injector->Get<GameplayLoadedSignal>().AddListener(
                [&heard, frame](const Tuple<int, int>& level) {
                    heard.push_back(std::string("loaded ") + level.ToString() + " @" + frame());
                }));
        });
    });
    ASSERT_EQ(app.Run(), 0);

    // Without frame numbers: the order a listener relies on.
    std::vector<std::string> order;
    for (const std::string& line : heard) order.push_back(line.substr(0, line.find(" @")));
    const std::string level = Tuple<int, int>(0, 7).ToString();
    EXPECT_EQ(order, (std::vector<std::string>{std::string("loaded ") + level, "stars 1/2", "stars 2/2",
                                               "player 2/2", std::string("loaded ") + level, "stars 1/2"}))
        << ::testing::PrintToString(heard);
    // The player's signal comes in the frame of its StarsChangedSignal; the starting count in the
    // frame after the load.
    ASSERT_EQ(heard.size(), 6u);
    auto frameOf = [&](std::size_t i) { return std::stoi(heard[i].substr(heard[i].find('@') + 1)); };
    EXPECT_EQ(frameOf(3), frameOf(2));
    EXPECT_EQ(frameOf(1), frameOf(0) + 1);
    EXPECT_EQ(frameOf(5), frameOf(4) + 1);
}

}  // namespace
}  // namespace vora
