// Frames of the whole game, in process: a still screen presents nothing while a touch or a resize
// presents again, and the largest shipped level's win animation fits the tween engine's room.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "progression/packs/level_packs_save.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::string log;
};

GameRun Play(const std::string& script, const std::string& save, bool skipStillFrames, int width = 540,
             int height = 960) {
    const auto dir = testing::TestScratch("game_frames_test");
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    {
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", save);
        // No marker pulses on the toggles: the free skin's was seen, and a new install's free currency
        // and daily spin come minutes later.
        store.SetInt("TabNotifications.SkinNotified", 1);
    }
    const auto file = dir / "run.script";
    std::ofstream(file) << script;
    ApplicationOptions options = testing::HeadlessGameOptions(dir / "data", file);
    options.skipStillFrames = skipStillFrames;
    options.width = width;
    options.height = height;
    GameRun run;
    ScopedLogCapture log;
    Application app(options);
    GamePlatform platform;
    InstallGame(app, platform);
    const std::map<std::string, testing::GameProbe> probes{
        {"presented",
         [](Application& a, GamePlatform&) { return std::to_string(a.Renderer().Stats().framesPresented); }}};
    std::map<std::string, std::string> answers;
    testing::RegisterProbes(app, platform, probes, answers);
    testing::RegisterWaitWon(app);
    // Each probe name keeps only its last answer: "mark NAME" copies it under NAME.
    app.ScriptCommands().Register("mark", [&answers, &run](const ScriptLine& line) {
        line.ExpectArgs(1);
        return ScriptStep([&answers, &run, name = line.args[0]](ScriptContext&) {
            run.probes[name] = answers["presented"];
            return StepResult::Done;
        });
    });
    run.exit = app.Run();
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    return run;
}

long long Count(const GameRun& run, const std::string& name) {
    return std::stoll(run.probes.at(name));
}

// The pack list with nothing moving draws no frame; a touch that opens a pack's levels and a
// resize draw again.
TEST(GameFrames, AStillScreenPresentsNothingUntilSomethingChanges) {
    const GameRun run = Play(
        "tap-object Toggle.LevelPacks\nwait-idle\nwait 30\n"
        "probe presented\nmark still-from\nwait 60\nprobe presented\nmark still-to\n"
        "tap-pack 0\nwait 10\nprobe presented\nmark tapped\nwait-idle\nwait 30\n"
        "probe presented\nmark settled\nresize 600 1000\nwait 2\nprobe presented\nmark resized\nquit\n",
        testing::SaveWithLevelsDone(8), true);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(Count(run, "still-to"), Count(run, "still-from"));
    EXPECT_GT(Count(run, "tapped"), Count(run, "still-to"));
    EXPECT_GT(Count(run, "resized"), Count(run, "settled"));
}

// The shipped entry with the most tiles, as pack and level index.
std::pair<int, int> LargestLevel() {
    const LevelPacksData packs =
        LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    LevelGeneratorWrapper generator(LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params"));
    std::pair<int, int> best{0, 0};
    std::size_t tiles = 0;
    for (int p = 0; p < packs.NumPacks(); ++p) {
        for (int l = 0; l < packs.levelPacks[static_cast<std::size_t>(p)].NumLevels(); ++l) {
            const auto* baked = dynamic_cast<const BakedLevelConfig*>(packs.GetLevel(p, l));
            if (!baked) continue;
            const auto level = LevelGeneratorWrapper::GeneratePrebakedLevel(baked->seed, baked->parametersID);
            if (level && level->TileCount() > tiles) {
                tiles = level->TileCount();
                best = {p, l};
            }
        }
    }
    return best;
}

// Every level before the largest won: the game opens on it.
std::string SaveAt(int pack, int level) {
    const LevelPacksData packs =
        LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
    LevelPacksSave save;
    for (int p = 0; p <= pack; ++p) {
        LevelPackSaveData& data = *save.GetPack(p);
        data.isUnlocked = true;
        const int done = p < pack ? packs.levelPacks[static_cast<std::size_t>(p)].NumLevels() : level;
        for (int l = 0; l < done; ++l) data.GetLevel(l)->SetStars(0);
        // A won pack has had its reward, so no reward window waits at the start.
        data.rewardClaimed = p < pack;
    }
    return ToJson(save).dump();
}

TEST(GameFrames, TheLargestLevelsWinFitsTheTweenEngine) {
    const auto [pack, level] = LargestLevel();
    const GameRun run =
        Play("wait-idle\nsolve-level\nwait-won\nwait 300\nquit\n", SaveAt(pack, level), false, 1080, 1920);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.log.find("[Tween] Capacity"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace vora
