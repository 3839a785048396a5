// Pack unlocks and pack rewards as a player meets them, through the game's own composition: the
// reward window after a pack's last level with its double and the way on to the next pack, and the
// locked window of a pack with its two unlocks. "probe NAME" lines record the balance and the loaded
// level, "dump NAME" lines what is drawn. The windows' pictures are window_pictures_test's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "support/game_run.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

/// The shipped pack economy (config/LevelPackEconomyConfig.json).
struct PackEconomy {
    std::vector<int> prices;
    std::vector<int> rewards;
};

PackEconomy ShippedEconomy() {
    const Json config =
        Json::parse(testing::Slurp(fs::path(VORA_SOURCE_DIR) / "assets/config/LevelPackEconomyConfig.json"));
    PackEconomy economy;
    for (const Json& pack : config.at("levelPackDatas")) {
        economy.prices.push_back(pack.at("price").get<int>());
        economy.rewards.push_back(pack.at("reward").get<int>());
    }
    return economy;
}

struct GameRun {
    int exit = -1;
    std::map<std::string, std::string> probes;
    std::map<std::string, Json> dumps;
    std::string log;
    /// The packs' record and the balance the run left in the store.
    Json save;
    int coins = 0;
    fs::path dir;
};

/// A save of pack 1 with its first `done` levels won without stars; `open` packs unlocked; pack 1's
/// reward `claimed`.
Json SaveWith(int done, int open = 1, bool claimed = false) {
    Json packs = Json::array();
    for (int p = 0; p < open; ++p) {
        Json levels = Json::array();
        for (int i = 0; i < (p == 0 ? done : 0); ++i)
            levels.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
        packs.push_back({{"levels", levels}, {"isUnlocked", true}, {"rewardClaimed", p == 0 && claimed}});
    }
    return {{"packs", packs}};
}

std::string Coins(Application&, GamePlatform& platform) {
    return std::to_string(platform.navigation.injector()->Get<EconomyModel>().CurrencyAmount());
}

std::string Loaded(Application&, GamePlatform&) {
    return std::to_string(VoraApi::currentLevel.first() + 1) + "-" +
           std::to_string(VoraApi::currentLevel.second() + 1);
}

// Plays `script` headless at 540x960 from `save` with `coins`; with `packEconomy`, on a copy of the
// assets whose LevelPackEconomyConfig is that JSON.
GameRun PlayGame(const std::string& name, const std::string& script, const Json& save, int coins,
                 const Json& packEconomy = nullptr) {
    GameRun run;
    run.dir = testing::TestScratch("pack_rewards_play_test") / name;
    fs::remove_all(run.dir);
    fs::create_directories(run.dir / "data");
    {
        PreferencesStore store(run.dir / "data" / kPreferencesFileName);
        store.SetString(LevelPacksModel::kSaveKey, save.dump());
        store.SetInt(EconomyModel::kCurrencyKey, coins);
    }
    const testing::DumpingScript dumping = testing::WithDumps(script, run.dir);
    std::ofstream(run.dir / "run.script") << dumping.text;
    ScopedLogCapture log;
    {
        Application app(testing::HeadlessGameOptions(run.dir / "data", run.dir / "run.script"));
        GamePlatform platform;
        if (!packEconomy.is_null()) {
            const fs::path assets = run.dir / "assets";
            fs::copy(fs::path(VORA_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
            std::ofstream(assets / "config/LevelPackEconomyConfig.json") << packEconomy.dump(1);
            platform.content.resources = Resources(assets);
        }
        InstallGame(app, platform);
        const std::map<std::string, testing::GameProbe> probes = {
            {"coins", Coins},       {"coins-revealed", Coins}, {"coins-doubled", Coins},
            {"coins-after", Coins}, {"loaded", Loaded},        {"loaded-after", Loaded}};
        testing::RegisterProbes(app, platform, probes, run.probes);
        run.exit = app.Run();
    }
    for (const LogEntry& entry : log.Entries()) run.log += entry.message + "\n";
    run.dumps = testing::ReadDumps(dumping, run.dir);
    PreferencesStore store(run.dir / "data" / kPreferencesFileName);
    run.save = Json::parse(store.GetString(LevelPacksModel::kSaveKey, "{}"));
    run.coins = static_cast<int>(store.GetInt(EconomyModel::kCurrencyKey, 0));
    return run;
}

int Number(const GameRun& run, const std::string& probe) {
    return std::stoi(run.probes.at(probe));
}

bool PackFlag(const Json& save, int pack, const char* flag) {
    const Json::json_pointer at("/packs/" + std::to_string(pack) + "/" + flag);
    return save.contains(at) && save[at].get<bool>();
}

// What the pack list draws on the card of pack `number` (1-based) ends with `part` (the lock of a
// locked pack, "/Medal" with its sprite). The dump lists each card's parts after the card.
const Json* CardPart(const Json& dump, int number, const std::string& part) {
    int card = 0;
    for (const Json& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.find("/PackList/") == std::string::npos) continue;
        if (path.ends_with("/PackCard")) {
            ++card;
            continue;
        }
        if (card == number && path.ends_with("/PackCard" + part) && o["alpha"].get<float>() > 0.01f)
            return &o;
    }
    return nullptr;
}

bool CardLocked(const Json& dump, int number) {
    return CardPart(dump, number, "/Number/Lock") != nullptr;
}

std::string CardMedal(const Json& dump, int number) {
    const Json* medal = CardPart(dump, number, "/Medal");
    return medal && medal->contains("sprite") ? (*medal)["sprite"].get<std::string>() : "none";
}

// Finishing pack 1 for the first time: the pack list comes up with the reward window, the medal turns
// into the gift and the reward is paid as it shows; the double pays it again; the way on leads to 2-1,
// and pack 2 is then drawn open with pack 1's medal.
TEST(PackRewardsPlay, FinishingPackOnePaysTheRewardTwiceWithTheDoubleAndGoesOnToTwoOne) {
    const int reward = ShippedEconomy().rewards.at(0);
    const GameRun run =
        PlayGame("reward",
                 "wait-idle\nsolve-level\nwait-idle\nprobe coins\ntap-object Continue\n"
                 "wait-seconds 1\ndump opening\nwait-seconds 2.5\nprobe coins-revealed\n"
                 "wait-seconds 3.5\ndump reward\n"
                 "tap-object LevelPackRewardWindow/Double\nwait-seconds 0.2\nprobe coins-doubled\n"
                 "wait-seconds 3\nwait-idle\nprobe loaded\ndump gameplay\n"
                 "tap-object Toggle.LevelPacks\nwait-idle\nwait-seconds 1\ndump packs\nquit\n",
                 SaveWith(29), 0);
    ASSERT_EQ(run.exit, 0) << run.log;

    const Json& opening = run.dumps.at("opening");
    EXPECT_TRUE(testing::dump::Seen(opening, "/PackList/Content/PackCard")) << "the pack list is shown";
    EXPECT_TRUE(testing::dump::Seen(opening, "LevelPackRewardWindow/Background/Medal/Image"))
        << "the medal pops in first";
    EXPECT_FALSE(testing::dump::Seen(opening, "LevelPackRewardWindow/Background/Reward/Amount"));
    EXPECT_TRUE(CardLocked(opening, 2)) << "pack 2 keeps its lock until the reward is taken";
    EXPECT_EQ(CardMedal(opening, 1), "none") << "pack 1's medal waits for the reward";

    EXPECT_EQ(Number(run, "coins-revealed") - Number(run, "coins"), reward) << "paid as it shows";
    EXPECT_EQ(Number(run, "coins-doubled") - Number(run, "coins-revealed"), reward)
        << "the double pays again";
    EXPECT_EQ(run.coins, Number(run, "coins") + 2 * reward);
    EXPECT_TRUE(PackFlag(run.save, 0, "rewardClaimed"));
    EXPECT_TRUE(PackFlag(run.save, 0, "rewardDoubled"));

    const Json& shown = run.dumps.at("reward");
    EXPECT_EQ(testing::dump::TextOf(shown, "LevelPackRewardWindow/Background/Reward/Amount"),
              "x " + std::to_string(reward));
    EXPECT_TRUE(testing::dump::Seen(shown, "LevelPackRewardWindow/Double"));
    EXPECT_TRUE(testing::dump::Seen(shown, "LevelPackRewardWindow/Continue"));
    EXPECT_FALSE(testing::dump::Seen(shown, "LevelPackRewardWindow/Background/Gift"));

    EXPECT_EQ(run.probes.at("loaded"), "2-1");
    EXPECT_FALSE(testing::dump::Seen(run.dumps.at("gameplay"), "LevelPackRewardWindow/Continue"));
    const Json& packs = run.dumps.at("packs");
    EXPECT_FALSE(CardLocked(packs, 2)) << "pack 2 is drawn open";
    EXPECT_TRUE(CardLocked(packs, 3));
    // 1-30 won with its star, the 29 before without theirs.
    EXPECT_EQ(CardMedal(packs, 1), "medal_silver");
    EXPECT_EQ(testing::dump::Count(packs, "LevelPackRewardWindow"), 0);
    EXPECT_NE(run.log.find("[Ads] Fake ad shown. Placement: DoubleGift."), std::string::npos) << run.log;
}

// Continue without the double pays the reward once and also leads to 2-1; the last level of a pack
// whose reward was claimed, won again, leads on without a reward window.
TEST(PackRewardsPlay, ContinueWithoutTheDoublePaysOnceAndTheRewardComesOnlyOnce) {
    const int reward = ShippedEconomy().rewards.at(0);
    const std::string script =
        "wait-idle\nsolve-level\nwait-idle\nprobe coins\ntap-object Continue\nwait-seconds 7.5\n"
        "dump reward\ntap-object LevelPackRewardWindow/Continue\nwait-seconds 3\nwait-idle\n"
        "probe loaded\nprobe coins-after\nquit\n";
    const GameRun first = PlayGame("continue", script, SaveWith(29), 0);
    ASSERT_EQ(first.exit, 0) << first.log;
    EXPECT_TRUE(testing::dump::Seen(first.dumps.at("reward"), "LevelPackRewardWindow/Continue"));
    EXPECT_EQ(first.probes.at("loaded"), "2-1");
    EXPECT_EQ(Number(first, "coins-after") - Number(first, "coins"), reward);
    EXPECT_TRUE(PackFlag(first.save, 0, "rewardClaimed"));
    EXPECT_FALSE(PackFlag(first.save, 0, "rewardDoubled"));

    const GameRun again = PlayGame("claimed",
                                   "wait-idle\nsolve-level\nwait-idle\nprobe coins\ntap-object Continue\n"
                                   "wait-seconds 1\ndump replay\nwait-seconds 2\nwait-idle\nprobe loaded\n"
                                   "probe coins-after\nquit\n",
                                   SaveWith(29, 2, true), 0);
    ASSERT_EQ(again.exit, 0) << again.log;
    EXPECT_EQ(testing::dump::Count(again.dumps.at("replay"), "LevelPackRewardWindow"), 0);
    EXPECT_EQ(again.probes.at("loaded"), "2-1");
    EXPECT_EQ(again.probes.at("coins"), again.probes.at("coins-after"));
}

// A finished pack whose reward was never claimed (the game stopped while the reward window was up)
// offers it at the next start, on the pack list; its Continue then leaves the player where they
// were instead of moving on a level.
TEST(PackRewardsPlay, ARewardMissedAtAStopIsOfferedAtTheNextStart) {
    const int reward = ShippedEconomy().rewards.at(0);
    Json save = SaveWith(30, 2);
    const GameRun run = PlayGame("missed",
                                 "wait-idle\nprobe loaded\nprobe coins\nwait-seconds 6.5\ndump reward\n"
                                 "tap-object LevelPackRewardWindow/Continue\nwait-seconds 1\nwait-idle\n"
                                 "probe loaded-after\nprobe coins-after\nquit\n",
                                 save, 0);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(testing::dump::TextOf(run.dumps.at("reward"), "LevelPackRewardWindow/Background/Reward/Amount"),
              "x " + std::to_string(reward));
    EXPECT_EQ(Number(run, "coins-after") - Number(run, "coins"), reward);
    EXPECT_EQ(run.probes.at("loaded"), "2-1");
    EXPECT_EQ(run.probes.at("loaded-after"), "2-1") << "no level was skipped";
    EXPECT_TRUE(PackFlag(run.save, 0, "rewardClaimed"));
}

// Pressing a locked pack opens its locked window; its price unlocks it once and opens its first
// level; with too few coins the not-enough-coins window opens and nothing is spent or unlocked.
TEST(PackRewardsPlay, ALockedPacksPriceUnlocksItOnceAndOpensItsFirstLevel) {
    const PackEconomy economy = ShippedEconomy();
    const int price = economy.prices.at(2);
    struct Case {
        const char* name;
        int coins;
        bool unlocks;
    };
    for (const Case& c : {Case{"enough", price + 40, true}, Case{"short", price - 1, false}}) {
        SCOPED_TRACE(c.name);
        // A second press in the same moment (the window still hiding) spends nothing more.
        const std::string press = "tap-object LevelPackLockedWindow/Unlock\n";
        const GameRun run =
            PlayGame(std::string("locked_") + c.name,
                     "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ntap-pack 2\nwait-idle\n"
                     "wait-seconds 0.5\ndump locked\nprobe coins\n" +
                         press + (c.unlocks ? press : "") +
                         "wait-idle\nwait-seconds 1\ndump after\nprobe coins-after\nprobe loaded\nquit\n",
                     SaveWith(10), c.coins);
        ASSERT_EQ(run.exit, 0) << run.log;
        const Json& locked = run.dumps.at("locked");
        EXPECT_EQ(testing::dump::TextOf(locked, "LevelPackLockedWindow/Unlock/Text"), std::to_string(price));
        EXPECT_TRUE(testing::dump::Seen(locked, "LevelPackLockedWindow/Progress"));
        EXPECT_FALSE(testing::dump::Seen(locked, "LevelPackLockedWindow/NoProgress"));
        EXPECT_EQ(testing::dump::TextOf(locked, "LevelPackLockedWindow/Title").rfind("(III) ", 0), 0u)
            << testing::dump::TextOf(locked, "LevelPackLockedWindow/Title");
        const Json& after = run.dumps.at("after");
        if (c.unlocks) {
            EXPECT_EQ(Number(run, "coins") - Number(run, "coins-after"), price) << "charged once";
            EXPECT_EQ(run.coins, c.coins - price);
            EXPECT_TRUE(PackFlag(run.save, 2, "isUnlocked"));
            EXPECT_EQ(run.probes.at("loaded"), "3-1");
            EXPECT_EQ(testing::dump::Count(after, "LevelPackLockedWindow"), 0);
            EXPECT_TRUE(testing::dump::Seen(after, "/LevelPack/Close")) << "pack 3's level list is open";
        } else {
            EXPECT_EQ(run.coins, c.coins);
            EXPECT_FALSE(PackFlag(run.save, 2, "isUnlocked"));
            EXPECT_TRUE(testing::dump::Seen(after, "NoCurrencyWindow/Close"));
        }
    }
}

// A pack that progression never unlocks stays locked when the pack before it is finished: the way
// on after the reward window opens its locked window, which says so and offers its price.
TEST(PackRewardsPlay, APackProgressionNeverUnlocksStaysLockedAndSaysSo) {
    Json economy =
        Json::parse(testing::Slurp(fs::path(VORA_SOURCE_DIR) / "assets/config/LevelPackEconomyConfig.json"));
    economy["levelPackDatas"][1]["unlockWithProgression"] = false;
    const GameRun run = PlayGame("no_progress",
                                 "wait-idle\nsolve-level\nwait-idle\ntap-object Continue\nwait-seconds 7.5\n"
                                 "tap-object LevelPackRewardWindow/Continue\nwait-seconds 2\nwait-idle\n"
                                 "wait-seconds 0.5\ndump locked\nquit\n",
                                 SaveWith(29), 0, economy);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_FALSE(PackFlag(run.save, 1, "isUnlocked"));
    const Json& locked = run.dumps.at("locked");
    EXPECT_TRUE(testing::dump::Seen(locked, "LevelPackLockedWindow/NoProgress"));
    EXPECT_FALSE(testing::dump::Seen(locked, "LevelPackLockedWindow/Progress"));
    EXPECT_EQ(testing::dump::TextOf(locked, "LevelPackLockedWindow/Title").rfind("(II) ", 0), 0u);
    EXPECT_EQ(testing::dump::TextOf(locked, "LevelPackLockedWindow/Unlock/Text"),
              std::to_string(economy["levelPackDatas"][1]["price"].get<int>()));
    EXPECT_TRUE(testing::dump::Seen(locked, "LevelPackLockedWindow/Watch"));
}

// The placement button unlocks the pack when the placement finishes (the null provider finishes at
// the end of the frame) without spending.
TEST(PackRewardsPlay, TheLockedWindowsPlacementUnlocksWithoutASpend) {
    const GameRun run = PlayGame("locked_ad",
                                 "wait-idle\ntap-object Toggle.LevelPacks\nwait-idle\ntap-pack 1\nwait-idle\n"
                                 "wait-seconds 0.5\ntap-object LevelPackLockedWindow/Watch\nwait-idle\n"
                                 "wait-seconds 1\nprobe loaded\nquit\n",
                                 SaveWith(10), 20);
    ASSERT_EQ(run.exit, 0) << run.log;
    EXPECT_EQ(run.coins, 20);
    EXPECT_TRUE(PackFlag(run.save, 1, "isUnlocked"));
    EXPECT_EQ(run.probes.at("loaded"), "2-1");
    EXPECT_NE(run.log.find("[Ads] Fake ad shown. Placement: LevelPack."), std::string::npos) << run.log;
}

}  // namespace
}  // namespace vora
