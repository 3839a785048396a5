// The puzzle of the day through the game on pinned dates: the pack list's entry above the packs (a
// golden picture), today's level built from the date alone, the prize paid once a day with its
// record and replays paying nothing, the streak over relaunches on the following days, and the pack
// record left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "app/game_clock.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/daily/daily_puzzle_model.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/golden_image.hpp"
#include "generation/daily_level.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    return testing::TestScratch("daily_puzzle_play_test");
}

struct DailyRun {
    int exit = -1;
    std::string log;
    std::map<std::string, Json> dumps;
};

/// Plays `script` on the data folder `name` with the clock pinned at `now`; a fresh folder starts
/// past the opening tutorials.
DailyRun Play(const std::string& name, const std::string& now, const std::string& script, bool fresh) {
    const fs::path dir = Scratch() / name;
    if (fresh) {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(8));
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, dir);
    std::ofstream(dir / "run.script") << dumping.text;
    DailyRun run;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
    GamePlatform platform;
    platform.options.now = ParseLocalDateTime(now);
    InstallGame(app, platform);
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, dir);
    return run;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// The seed the level generator finds for the puzzle of `date`, outside the game.
int32_t SeedOf(const DailyDate& date) {
    LevelGeneratorWrapper wrapper(LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params"));
    wrapper.levelGenerator().parameters = wrapper.GetParameters(kDailyParametersID);
    wrapper.levelGenerator().InitializeValidators();
    const auto daily = GenerateDailyLevel(wrapper.levelGenerator(), date);
    return daily ? daily->seed : -1;
}

const char* const kEntry = "LevelPacksScreen/Header/DailyPuzzleEntry/DailyPuzzle";

std::string Status(const Json& dump) {
    return testing::dump::TextOf(dump, std::string(kEntry) + "/Plate/Status");
}
std::string Streak(const Json& dump) {
    return testing::dump::TextOf(dump, std::string(kEntry) + "/Plate/Streak");
}

const std::string kOpenPacks = "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\n";
const std::string kPlayAndWin = "tap-object DailyPuzzle\nwait-idle\nsolve-level\nwait-idle\n";

TEST(DailyPuzzlePlay, TodaysPuzzlePaysOnceAndTheStreakCountsTheDaysInARow) {
    const std::string picture = (Scratch() / "pack_list_daily.png").string();
    // Day one: the entry offers the prize, the win pays it, Continue leads back to the list, a replay
    // pays nothing.
    const DailyRun first =
        Play("streak", "2027-01-15T09:30:00",
             kOpenPacks + "dump before\nscreenshot " + picture + "\n" + kPlayAndWin +
                 "dump won\ntap-object Continue\nwait-idle\ndump back\n" + kPlayAndWin + "quit\n",
             true);
    ASSERT_EQ(first.exit, 0) << first.log;
    ASSERT_TRUE(first.dumps.count("before") && first.dumps.count("won") && first.dumps.count("back"))
        << first.log;
    const Json& before = first.dumps.at("before");
    ASSERT_TRUE(testing::dump::Seen(before, kEntry));
    EXPECT_EQ(testing::dump::TextOf(before, std::string(kEntry) + "/Plate/Title"), "Puzzle of the day");
    EXPECT_EQ(Status(before), "New today");
    EXPECT_EQ(testing::dump::TextOf(before, std::string(kEntry) + "/Plate/Prize/Amount"), "100");
    EXPECT_EQ(Streak(before), "");
    // The level is the generator's for that date, named by the date.
    EXPECT_NE(first.log.find("The puzzle of 2027-01-15 is seed " + std::to_string(SeedOf({2027, 1, 15})) +
                             " of parameter set 3"),
              std::string::npos)
        << first.log;
    EXPECT_EQ(Count(first.log, "[DailyPuzzle] Paid 100 for the puzzle of 2027-01-15; streak 1."), 1)
        << first.log;
    EXPECT_EQ(Count(first.log, "was won again; its prize was paid before"), 1) << first.log;
    // The result window pays no star reward for it, and names it by its date.
    EXPECT_EQ(testing::dump::TextOf(first.dumps.at("won"), "ResultWindow/Currency/Amount"), "");
    const Json& back = first.dumps.at("back");
    EXPECT_TRUE(testing::dump::Seen(back, kEntry)) << "Continue leads back to the pack list";
    EXPECT_EQ(Status(back), "Solved today");
    EXPECT_EQ(Streak(back), "Streak: 1");

    const fs::path store = Scratch() / "streak" / "data" / kPreferencesFileName;
    const auto stored = [&store] {
        PreferencesStore read(store);
        return std::to_string(read.GetInt(EconomyModel::kCurrencyKey, 0)) + " " +
               read.GetString(DailyPuzzleModel::kSaveKey, "");
    };
    EXPECT_EQ(stored(), R"(100 {"lastWonDate":"2027-01-15","streak":1,"bestStreak":1,"wins":1})");
    {
        // The pack record holds the shipped packs only, no level of them won by the puzzle of the day.
        const Json packs = Json::parse(PreferencesStore(store).GetString("LevelPacks.Save", "{}"))["packs"];
        EXPECT_LT(packs.size(), 100u);
        for (const Json& pack : packs)
            for (const Json& level : pack["levels"]) {
                EXPECT_LE(level["stars"].get<int>(), 0) << packs.dump();
            }
    }

    // The next day a new puzzle pays again and the streak grows.
    const DailyRun second =
        Play("streak", "2027-01-16T20:00", kOpenPacks + "dump before\n" + kPlayAndWin + "quit\n", false);
    ASSERT_EQ(second.exit, 0) << second.log;
    EXPECT_EQ(Status(second.dumps.at("before")), "New today");
    EXPECT_EQ(Streak(second.dumps.at("before")), "Streak: 1");
    EXPECT_EQ(stored(), R"(200 {"lastWonDate":"2027-01-16","streak":2,"bestStreak":2,"wins":2})");

    // A day missed ends the streak; the next win starts it again.
    const DailyRun third =
        Play("streak", "2027-01-18T08:00", kOpenPacks + "dump before\n" + kPlayAndWin + "quit\n", false);
    ASSERT_EQ(third.exit, 0) << third.log;
    EXPECT_EQ(Streak(third.dumps.at("before")), "");
    EXPECT_EQ(stored(), R"(300 {"lastWonDate":"2027-01-18","streak":1,"bestStreak":2,"wins":3})");

    const auto golden = fs::path(VORA_SOURCE_DIR) / "tests/app/golden/pack_list_daily.png";
    const GoldenResult result = CompareWithGolden(Image::LoadPng(picture), golden, GoldenTolerance{8, 0.002});
    EXPECT_TRUE(result.passed) << result.message;
}

}  // namespace
}  // namespace vora
