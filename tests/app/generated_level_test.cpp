// A pack level whose entry cannot be played (an empty slot, an entry the pack loader leaves out, a
// baked seed the generator rejects) plays a generated level instead, found by a seed search the
// game steps once a frame; when no level can be generated at all the asset error screen replaces
// the game and a headless run fails. Each case runs the game on a damaged copy of the assets with
// a save past the opening tutorials, so that it starts on level 1-9.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "economy/hints/hints_button.hpp"
#include "economy/hints/hints_model.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/hud/restart_button.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPacksFile = "levelpacks/levelpacks.json";
// Pack 1 opens with eight tutorials; level 9 (index 8) is the first generated one.
constexpr int kLevelsDone = 8;
constexpr int kCoins = 500;

/// A copy of the assets and a save past the tutorials, damaged one way per case.
class DamagedAssets {
public:
    explicit DamagedAssets(const std::string& name)
        : dir_(testing::TestScratch("generated_level_test") / name), assets_(dir_ / "assets") {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::copy(VORA_ASSETS_DIR, assets_, fs::copy_options::recursive);
        PreferencesStore store(dir_ / "data" / kPreferencesFileName);
        store.SetString("LevelPacks.Save", testing::SaveWithLevelsDone(kLevelsDone));
        store.SetInt(EconomyModel::kCurrencyKey, kCoins);
    }

    const fs::path& Dir() const { return dir_; }
    const fs::path& Assets() const { return assets_; }

    /// Replaces the entry of level 1-9 (null: an empty slot).
    void SetLevel9(const Json& entry) const {
        Json packs = Read(kPacksFile);
        packs["levelPacks"][0]["levels"][kLevelsDone] = entry;
        Write(kPacksFile, packs);
    }
    /// Makes the first parameter set reject every candidate, `seeds` of them a level number.
    void RejectEverySeedOfTheFirstSet(int seeds) const {
        Json set = Read("params/00_first.json");
        set["maxPathLenght"] = 1;
        set["maxSeedPerLevel"] = seeds;
        Write("params/00_first.json", set);
    }
    /// Removes every parameter set but the first.
    void KeepOnlyTheFirstSet() const {
        for (const auto& entry : fs::directory_iterator(assets_ / "params"))
            if (entry.path().filename() != "00_first.json") fs::remove(entry.path());
    }
    void RemoveEverySet() const {
        for (const auto& entry : fs::directory_iterator(assets_ / "params")) fs::remove(entry.path());
    }

private:
    Json Read(const std::string& name) const { return Json::parse(testing::Slurp(assets_ / name)); }
    void Write(const std::string& name, const Json& json) const {
        std::ofstream(assets_ / name, std::ios::binary | std::ios::trunc) << json.dump(2);
    }

    fs::path dir_;
    fs::path assets_;
};

struct BinaryRun {
    testing::ProcessResult process;
    std::string log;
    Json dump;
};

/// Runs the game binary headless on the damaged copy with `script`; "DUMP" in it names the dump.
BinaryRun RunGame(const DamagedAssets& copy, const std::string& script) {
    const fs::path dumpFile = copy.Dir() / "screen.json";
    std::string text = script;
    for (std::size_t at = text.find("DUMP"); at != std::string::npos; at = text.find("DUMP"))
        text.replace(at, 4, dumpFile.string());
    std::ofstream(copy.Dir() / "run.script") << text;
    BinaryRun run;
    run.process = testing::RunProcess(
        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy timeout 300 " + std::string(VORA_GAME_BINARY) +
            " --headless --no-consent --assets-dir " + copy.Assets().string() + " --data-dir " +
            (copy.Dir() / "data").string() + " --log-file " + (copy.Dir() / "vora.log").string() +
            " --script " + (copy.Dir() / "run.script").string(),
        copy.Dir());
    run.log = testing::Slurp(copy.Dir() / "vora.log");
    if (fs::exists(dumpFile)) run.dump = Json::parse(testing::Slurp(dumpFile));
    return run;
}

// Level 1-9 as the save holds it once it is won: its stars, or -1 while it is not won.
int SavedStarsOfLevel9(const DamagedAssets& copy) {
    PreferencesStore store(copy.Dir() / "data" / kPreferencesFileName);
    const Json save = Json::parse(store.GetString("LevelPacks.Save", "{}"));
    const Json& levels = save["packs"][0]["levels"];
    if (!levels.is_array() || levels.size() <= static_cast<std::size_t>(kLevelsDone)) return -1;
    const Json& level = levels[kLevelsDone];
    return level.is_object() ? level.value("stars", -1) : -1;
}

TEST(GeneratedLevel, EveryBrokenSlotEndsInAPlayedLevelOrTheErrorScreen) {
    struct Case {
        const char* name;
        std::function<void(const DamagedAssets&)> damage;
        bool plays;
        std::vector<std::string> told;  // log lines (parts) the case leaves
    };
    const std::string noLevel =
        "[Assets] Nothing can be played: Level 1-9 cannot be played: no level can be generated: ";
    const std::vector<Case> cases{
        {"empty-slot",
         [](const DamagedAssets& c) { c.SetLevel9(nullptr); },
         true,
         {"[Gameplay] Level 1-9 has no entry; a new level is generated."}},
        {"unreadable-record",
         [](const DamagedAssets& c) {
             c.SetLevel9({{"kind", "record"}, {"stars", 0}, {"file", "levels/not_there.json"}});
         },
         true,
         {"[LevelPacks] Skipped: ", "[Gameplay] Level 1-9 has no entry; a new level is generated."}},
        // Seed 0 of the first set fails the play test.
        {"rejected-seed",
         [](const DamagedAssets& c) {
             c.SetLevel9({{"kind", "baked"}, {"stars", 0}, {"seed", 0}, {"parametersID", 0}});
         },
         true,
         {"[Gameplay] Level 1-9 could not be built; a new level is generated."}},
        {"first-set-rejects-every-seed",
         [](const DamagedAssets& c) {
             c.SetLevel9(nullptr);
             c.RejectEverySeedOfTheFirstSet(3);
         },
         true,
         {"Seed per level count exceeded!", " of parameter set 1"}},
        {"no-parameter-set",
         [](const DamagedAssets& c) { c.RemoveEverySet(); },
         false,
         {"[Gameplay] Level 1-9 could not be built; a new level is generated.",
          noLevel + "No level generator parameter sets are loaded"}},
        {"every-seed-rejected",
         [](const DamagedAssets& c) {
             c.SetLevel9(nullptr);
             c.KeepOnlyTheFirstSet();
             c.RejectEverySeedOfTheFirstSet(3);
         },
         false,
         {noLevel + "every seed was rejected (2 level numbers in each of 1 parameter set)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamagedAssets copy(c.name);
        c.damage(copy);
        const BinaryRun run = RunGame(
            copy, c.plays ? "wait-idle\nsolve-level\nwait-idle\nquit\n" : "wait-idle\ndump-ui DUMP\nquit\n");
        for (const std::string& line : c.told)
            EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
        if (c.plays) {
            EXPECT_EQ(run.process.exit, 0) << run.process.err;
            EXPECT_NE(run.log.find("Level number: "), std::string::npos) << "the level was generated";
            EXPECT_GE(SavedStarsOfLevel9(copy), 0) << "1-9 was won";
        } else {
            EXPECT_EQ(run.process.exit, 1) << run.process.err;
            ASSERT_TRUE(run.dump.is_object()) << run.process.err;
            EXPECT_TRUE(testing::dump::Seen(run.dump, "AssetErrorCanvas/Title"));
            EXPECT_NE(
                testing::dump::TextOf(run.dump, "AssetErrorCanvas/Reason").find("Level 1-9 cannot be played"),
                std::string::npos);
            EXPECT_EQ(testing::dump::Count(run.dump, "/HintsButton"), 0) << "nothing of the game is left";
            EXPECT_EQ(SavedStarsOfLevel9(copy), -1);
        }
    }
}

// While the search is still on its way the board is empty: the hint button sells nothing and the
// restart button restarts nothing; both take presses again once the level is on the board.
TEST(GeneratedLevel, TheButtonsTakeNoPressUntilTheLevelIsShown) {
    DamagedAssets copy("buttons");
    copy.SetLevel9(nullptr);
    // Two hundred rejected seeds of the first set: about three seconds without a level.
    copy.RejectEverySeedOfTheFirstSet(100);
    std::ofstream(copy.Dir() / "buttons.script")
        << "wait 30\nprobe waiting\ntap-object HintsButton\ntap-object RestartButton\nwait 5\nprobe pressed\n"
           "wait-idle\nprobe shown\nsolve-level\nwait-won\nquit\n";
    // What the player has: the board, the two buttons, the hint, the coins.
    const testing::GameProbe state = [](Application& app, GamePlatform& platform) {
        const SceneManager& scenes = app.GetEngine().Scenes();
        Injector& injector = *platform.navigation.injector();
        auto* controller = scenes.FindObjectOfType<GameplayController>();
        auto* hint = scenes.FindObjectOfType<HintsButton>();
        auto* restart = scenes.FindObjectOfType<RestartButton>();
        std::string out = injector.Get<framework::GameplayModel>().IsLevelShown() ? "level" : "no level";
        out += controller && controller->levelView() ? " on the board" : " on no board";
        out += hint && hint->Interactable() ? ", hint button on" : ", hint button off";
        out += restart && restart->Interactable() ? ", restart on" : ", restart off";
        out += injector.Get<HintsModel>().IsHintActive() ? ", hint shown" : ", no hint";
        return out + ", " + std::to_string(injector.Get<EconomyModel>().CurrencyAmount()) + " coins";
    };
    const std::map<std::string, testing::GameProbe> probes{
        {"waiting", state}, {"pressed", state}, {"shown", state}};
    std::map<std::string, std::string> answers;
    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(copy.Dir() / "data", copy.Dir() / "buttons.script"));
    GamePlatform platform;
    platform.content.resources = Resources(copy.Assets());
    InstallGame(app, platform);
    testing::RegisterProbes(app, platform, probes, answers);
    testing::RegisterWaitWon(app);
    EXPECT_EQ(app.Run(), 0);
    const std::string before = "no level on no board, hint button off, restart off, no hint, 500 coins";
    EXPECT_EQ(answers["waiting"], before);
    EXPECT_EQ(answers["pressed"], before);
    EXPECT_EQ(answers["shown"], "level on the board, hint button on, restart on, no hint, 500 coins");
    EXPECT_EQ(log.Count("[Gameplay] Loading level 1-9"), 1) << "the restart press did nothing";
    EXPECT_EQ(log.Count("Seed per level count exceeded!"), 2);
}

}  // namespace
}  // namespace vora
