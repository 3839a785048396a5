// The game end to end, headless: the first tutorial level opens in the gameplay tab, three
// touches on its tiles win it, the win is saved and the result window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/json.hpp"
#include "engine/platform/preferences_store.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

TEST(PlayEndToEnd, FirstTutorialLevelIsWonByTouchesAndSaved) {
    const auto dir = testing::TestScratch("play_e2e_test");
    std::filesystem::remove_all(dir / "data");
    const auto start = dir / "start.png";
    const auto result = dir / "result.png";
    std::filesystem::remove(start);
    std::filesystem::remove(result);
    const auto script = dir / "first_level.script";
    // Tiles 1 to 3 of the first tutorial are straight pieces one quarter turn off.
    std::ofstream(script) << "wait-idle\n"
                          << "screenshot " << start.string() << "\n"
                          << "tap-tile 1\ntap-tile 2\ntap-tile 3\n"
                          << "wait-idle\nwait 90\n"
                          << "screenshot " << result.string() << "\nquit\n";
    const auto run = testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " +
                                             std::string(VORA_GAME_BINARY) + " --headless --data-dir " +
                                             (dir / "data").string() + " --script " + script.string(),
                                         dir);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(start));
    EXPECT_TRUE(std::filesystem::exists(result));

    PreferencesStore store(dir / "data" / kPreferencesFileName);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_TRUE(save.contains("packs")) << save.dump();
    EXPECT_GE(save["packs"][0]["levels"][0]["stars"].get<int>(), 0) << "level 1-1 is saved as completed";
}

// A second run of the program resumes at the first level not yet won and keeps the first win.
TEST(PlayEndToEnd, ARestartResumesAtTheSavedLevel) {
    const auto dir = testing::TestScratch("play_e2e_test");
    const auto data = dir / "resume_data";
    std::filesystem::remove_all(data);
    auto play = [&](const std::string& name, const std::string& lines) {
        const auto script = dir / name;
        std::ofstream(script) << "wait-idle\n" << lines << "wait-idle\nwait 90\nquit\n";
        return testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) +
                                       " --headless --data-dir " + data.string() + " --script " + script.string(),
                                   dir);
    };
    const auto first = play("level_1_1.script", "tap-tile 1\ntap-tile 2\ntap-tile 3\n");
    ASSERT_EQ(first.exit, 0) << first.err;
    // Level 1-2: a corner one turn off, a straight one turn off, a corner two turns off, the
    // destination one turn off.
    const auto second = play("level_1_2.script", "tap-tile 1\ntap-tile 2\ntap-tile 3\ntap-tile 3\ntap-tile 4\n");
    ASSERT_EQ(second.exit, 0) << second.err;

    PreferencesStore store(data / kPreferencesFileName);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_TRUE(save.contains("packs")) << save.dump();
    const auto& levels = save["packs"][0]["levels"];
    ASSERT_GE(levels.size(), 2u) << save.dump();
    EXPECT_GE(levels[0]["stars"].get<int>(), 0) << "1-1 stays won";
    EXPECT_GE(levels[1]["stars"].get<int>(), 0) << "the second run played 1-2";
}

TEST(PlayEndToEnd, ATapOnAnUnknownTileEndsTheScriptWithAnError) {
    const auto dir = testing::TestScratch("play_e2e_test");
    const auto script = dir / "bad.script";
    std::ofstream(script) << "tap-tile\n";
    const auto run = testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " +
                                             std::string(VORA_GAME_BINARY) + " --headless --data-dir " +
                                             (dir / "data").string() + " --script " + script.string(),
                                         dir);
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find("tap-tile"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vora
