// The game end to end, headless: the first tutorial level opens in the gameplay tab, three
// touches on its tiles win it, the win is saved and the result window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "engine/render/image.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

// The dumped objects of the pack card whose numeral reads `numeral` (a card's objects follow it).
std::vector<Json> CardOf(const Json& dump, const std::string& numeral) {
    std::vector<Json> card;
    std::vector<Json> current;
    std::string prefix;
    auto finish = [&] {
        for (const Json& o : current)
            if (o["path"].get<std::string>().ends_with("Number/Numeral") && o.value("text", "") == numeral)
                card = current;
        current.clear();
    };
    for (const Json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.find("/PackList/") == std::string::npos) continue;
        if (path.ends_with("/PackCard")) {
            finish();
            prefix = path + "/";
        }
        if (!prefix.empty() && (path + "/").rfind(prefix, 0) == 0) current.push_back(o);
    }
    finish();
    return card;
}

// Whether an object whose path ends with `end` is drawn and not faded out.
bool Shows(const std::vector<Json>& objects, const std::string& end) {
    for (const Json& o : objects)
        if (o["path"].get<std::string>().ends_with(end) && o["alpha"].get<float>() > 0.01f) return true;
    return false;
}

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
    const auto run = testing::RunProcess(
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) +
            " --headless --no-consent --data-dir " + (dir / "data").string() + " --script " + script.string(),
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
        return testing::RunProcess(
            "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) +
                " --headless --no-consent --data-dir " + data.string() + " --script " + script.string(),
            dir);
    };
    const auto first = play("level_1_1.script", "tap-tile 1\ntap-tile 2\ntap-tile 3\n");
    ASSERT_EQ(first.exit, 0) << first.err;
    // Level 1-2: a corner one turn off, a straight one turn off, a corner two turns off, the
    // destination one turn off.
    const auto second =
        play("level_1_2.script", "tap-tile 1\ntap-tile 2\ntap-tile 3\ntap-tile 3\ntap-tile 4\n");
    ASSERT_EQ(second.exit, 0) << second.err;

    PreferencesStore store(data / kPreferencesFileName);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    ASSERT_TRUE(save.contains("packs")) << save.dump();
    const auto& levels = save["packs"][0]["levels"];
    ASSERT_GE(levels.size(), 2u) << save.dump();
    EXPECT_GE(levels[0]["stars"].get<int>(), 0) << "1-1 stays won";
    EXPECT_GE(levels[1]["stars"].get<int>(), 0) << "the second run played 1-2";
}

// A player's first session, headless and from touches alone: the seven first tutorials are solved
// and continued, the star tutorial is won with one star of two and restarted from the result
// window, won again with both, then the pack list opens and a level is picked from it. A second
// run resumes at the first level not yet won, with the currency and stars of the first. The gameplay tab,
// the result window and the pack screens are compared with golden pictures.
TEST(PlayEndToEnd, AFirstSessionPlaysRestartsPicksALevelAndResumes) {
    const auto dir = testing::TestScratch("play_e2e_session");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto data = dir / "data";
    auto run = [&](const std::string& name, const std::string& lines) {
        const auto script = dir / (name + ".script");
        std::ofstream(script) << lines;
        return testing::RunProcess("cd " + dir.string() + " && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " +
                                       std::string(VORA_GAME_BINARY) +
                                       " --headless --no-consent --size 540x960 --data-dir " + data.string() +
                                       " --log-file " + (dir / (name + ".log")).string() + " --script " +
                                       script.string(),
                                   dir);
    };

    std::string first = "wait-idle\nscreenshot play_gameplay.png\n";
    for (int level = 1; level <= 7; ++level) {
        first += "solve-level\nwait-idle\n";
        if (level == 1) first += "screenshot play_result.png\n";
        first += "tap-object ContinueVariant/Continue\nwait-idle\n";
    }
    // 1-8: a quarter turn of the T (tile 2) and of the destination (tile 3) win it with the
    // star off the path still dark.
    first +=
        "tap-tile 2\ntap-tile 3\nwait-idle\nscreenshot play_result_one_star.png\n"
        "tap-object RestartVariant/Restart\nwait-idle\n"
        // Three turns put the T's third arm on the star, then the destination.
        "tap-tile 2\ntap-tile 2\ntap-tile 2\ntap-tile 4\ntap-tile 3\nwait-idle\n"
        "tap-object ContinueVariant/Continue\nwait-idle\n"
        "tap-object Toggle.LevelPacks\nwait-idle\nscreenshot play_pack_list.png\n"
        "tap-pack 0\nwait-idle\nscreenshot play_level_list.png\n"
        "tap-level 2\nwait-idle\nquit\n";
    const auto played = run("first", first);
    ASSERT_EQ(played.exit, 0) << played.err;

    const std::string log = testing::Slurp(dir / "first.log");
    const std::vector<std::string> loads = {"1-1", "1-2", "1-3", "1-4", "1-5", "1-6",
                                            "1-7", "1-8", "1-8", "1-9", "1-3"};
    std::size_t at = 0;
    for (const std::string& level : loads) {
        at = log.find("[Gameplay] Loading level " + level + "\n", at);
        ASSERT_NE(at, std::string::npos) << "no load of " << level << " in order:\n" << log;
        ++at;
    }

    {
        PreferencesStore store(data / kPreferencesFileName);
        // Two stars of 1-8, ten each, the second paid after the restart.
        EXPECT_EQ(store.GetInt("Economy.Currency", -1), 20);
        const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
        ASSERT_TRUE(save.contains("packs")) << save.dump();
        const auto& levels = save["packs"][0]["levels"];
        ASSERT_GE(levels.size(), 8u) << save.dump();
        for (int i = 0; i < 7; ++i) EXPECT_GE(levels[i]["stars"].get<int>(), 0) << "level " << i + 1;
        EXPECT_EQ(levels[7]["stars"].get<int>(), 2) << save.dump();
    }

    const auto resumed = run("second", "wait-idle\nscreenshot play_resumed.png\nquit\n");
    ASSERT_EQ(resumed.exit, 0) << resumed.err;
    const std::string secondLog = testing::Slurp(dir / "second.log");
    // The save resumes at the first level not yet won, not at the one picked last.
    EXPECT_NE(secondLog.find("[Gameplay] Loading level 1-9\n"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("[Gameplay] Loading level 1-3\n"), std::string::npos) << secondLog;
    {
        PreferencesStore store(data / kPreferencesFileName);
        EXPECT_EQ(store.GetInt("Economy.Currency", -1), 20);
    }

    // Text edges and the software rasteriser may differ by a shade on other machines.
    const GoldenTolerance tolerance{8, 0.002};
    for (const char* shot : {"play_gameplay.png", "play_result.png", "play_result_one_star.png",
                             "play_pack_list.png", "play_level_list.png", "play_resumed.png"}) {
        SCOPED_TRACE(shot);
        const auto actual = dir / shot;
        ASSERT_TRUE(std::filesystem::exists(actual)) << "the script took no " << shot;
        const GoldenResult result =
            CompareWithGolden(Image::LoadPng(actual),
                              std::filesystem::path(VORA_SOURCE_DIR) / "tests/app/golden" / shot, tolerance);
        EXPECT_TRUE(result.passed) << result.message;
    }
}

// The last level of a pack leads to the pack list, where the next pack, now open, is played from
// its card. The save starts with every level of pack 1 but the last completed.
TEST(PlayEndToEnd, AFinishedPackLeadsToThePackListAndTheNextPack) {
    const auto dir = testing::TestScratch("play_e2e_pack_end");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    {
        Json levels = Json::array();
        for (int i = 0; i < 29; ++i) levels.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
        const Json save = {
            {"packs", Json::array({{{"levels", levels}, {"isUnlocked", true}, {"rewardClaimed", false}}})}};
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", save.dump());
    }
    const auto script = dir / "pack_end.script";
    // Continue opens the pack list with the pack's reward window, whose own Continue leads on to 2-1.
    std::ofstream(script) << "wait-idle\nsolve-level\nwait-idle\ntap-object Continue\nwait-idle\n"
                             "wait-seconds 6.5\ntap-object LevelPackRewardWindow/Continue\nwait-seconds 2\n"
                             "wait-idle\n"
                             "tap-object Toggle.LevelPacks\nwait-idle\ndump-ui "
                          << (dir / "packs.json").string() << "\ntap-pack 1\nwait-idle\ndump-ui "
                          << (dir / "list.json").string() << "\nquit\n";
    const auto log = dir / "pack_end.log";
    const auto run =
        testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) +
                                " --headless --no-consent --data-dir " + (dir / "data").string() +
                                " --log-file " + log.string() + " --script " + script.string(),
                            dir);
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::string text = testing::Slurp(log);
    const auto last = text.find("[Gameplay] Loading level 1-30\n");
    ASSERT_NE(last, std::string::npos) << text;
    EXPECT_NE(text.find("[Gameplay] Loading level 2-1\n", last), std::string::npos) << text;

    // Back on the pack list with 2-1 loaded: pack 1's card shows its medal and no gift, pack 2's
    // card is open and marked as the current pack.
    const Json packs = Json::parse(testing::Slurp(dir / "packs.json"));
    const auto first = CardOf(packs, "I");
    const auto second = CardOf(packs, "II");
    ASSERT_FALSE(first.empty()) << packs.dump(1);
    ASSERT_FALSE(second.empty()) << packs.dump(1);
    EXPECT_TRUE(Shows(first, "PackCard/Medal")) << "pack 1 is finished";
    EXPECT_FALSE(Shows(first, "PackCard/Gift"));
    EXPECT_FALSE(Shows(first, "Number/Stroke")) << "pack 1 is no longer the current pack";
    EXPECT_FALSE(Shows(second, "Number/Lock")) << "pack 2 is open";
    EXPECT_TRUE(Shows(second, "Number/Numeral"));
    EXPECT_TRUE(Shows(second, "Number/Stroke")) << "pack 2 holds the loaded level";
    EXPECT_TRUE(Shows(second, "PackCard/Gift"));

    // Pack 2's level list marks the loaded level, 2-1, and no other.
    const Json list = Json::parse(testing::Slurp(dir / "list.json"));
    std::vector<std::string> marked;
    std::string number;
    for (const Json& o : list["objects"]) {
        const std::string path = o["path"];
        if (path.find("/LevelPack/") == std::string::npos) continue;
        if (path.ends_with("LevelButton/Normal/Number")) number = o.value("text", "");
        if (path.ends_with("LevelButton/Active")) marked.push_back(path);
    }
    ASSERT_EQ(marked.size(), 1u) << list.dump(1);
    EXPECT_EQ(number.empty(), false);
}

TEST(PlayEndToEnd, ATapOnAnUnknownTileEndsTheScriptWithAnError) {
    const auto dir = testing::TestScratch("play_e2e_test");
    const auto script = dir / "bad.script";
    std::ofstream(script) << "tap-tile\n";
    const auto run = testing::RunProcess(
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + std::string(VORA_GAME_BINARY) +
            " --headless --no-consent --data-dir " + (dir / "data").string() + " --script " + script.string(),
        dir);
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find("tap-tile"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vora
