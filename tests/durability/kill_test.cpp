// The game is killed (SIGKILL) at random moments while a script plays level after level, buying
// the hint of each level first and spinning the prize wheel after each win with its double pressed
// before the wheel stops, and started again on the same data folder. After every kill the
// store must open clean (no record kept aside as ".Corrupt", no store moved aside, no error in the
// log); no level whose winning move the log shows (the game logs it once the win is stored, before
// the win animation) may be lost, nor any level won before the one being played; stars and
// paid-out stars never go back; no level's hint is charged twice (the script presses the hint
// button again when a relaunch lands on a level whose hint is paid, and that press must be free);
// and the coins always equal the starting balance plus the paid-out stars times the rate plus the
// spins booked times their doubled prize minus the hints paid, plus the pack rewards claimed and
// doubled, minus the prices of the packs bought and of the skins owned: coins without their claim, a
// claim without its coins, a spin booked without its prize or its double, a hint paid in part, a spend
// without its unlock or an unlock without its spend, is a lost payment. The game runs on a copy of the
// assets whose wheel pays the same prize in every sector, so the store alone says what the spins paid.
// Each run first buys the next skin of the skins tab that the install does not own; the skins owned
// never go back. The run that wins pack 1's last level goes through the pack reward window and presses
// its double (a reward left unclaimed by a kill is offered at the next start, and taken there); a later
// run unlocks pack 3 for coins from the pack list. The analytics events read back, with at most one
// torn line a kill.
//
// VORA_DURABILITY_KILLS sets the number of kills (30 by default, what ./test runs);
// VORA_DURABILITY_SEED replays the moments of an earlier run (the seed is printed).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "economy/currency/economy_model.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "economy/spin/spin_model.hpp"
#include "engine/core/json.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/preferences_store.hpp"
#include "support/run_process.hpp"

extern char** environ;

namespace vora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The kill moments' own generator (splitmix64), apart from every generator of the game.
class KillMoments {
public:
    explicit KillMoments(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Milliseconds in [0, limit).
    int Below(int limit) { return static_cast<int>((Next() >> 11) % static_cast<uint64_t>(limit)); }

private:
    uint64_t state_;
};

/// A run is killed this long after it starts, at most: start-up and a few levels of the sanitizer build.
constexpr int kLatestKillMs = 2500;
/// A new install has won this many levels of pack 1 without stars: past the tutorials (the first
/// level with stars to earn by solving it follows them; 1-8 asks for a detour), and near enough to the
/// pack's end that the loop reaches its reward and the next packs within its kills.
constexpr int kLevelsDone = 20;
/// A new install's balance: enough for the hint of every level.
constexpr int64_t kStartCoins = 100'000;
/// What every sector of the test's wheel pays.
constexpr int64_t kSpinPrize = 40;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

/// Levels of each pack, as the shipped pack file lists them.
std::vector<int> PackSizes() {
    const fs::path assets = fs::path(VORA_SOURCE_DIR) / "assets";
    const Json config = Json::parse(testing::Slurp(assets / "config/LevelPacksConfig.json"));
    const Json packs = Json::parse(testing::Slurp(assets / config["levelPacksFile"].get<std::string>()));
    std::vector<int> sizes;
    for (const Json& pack : packs["levelPacks"]) sizes.push_back(static_cast<int>(pack["levels"].size()));
    return sizes;
}

/// The shipped ladder of hint prices.
std::vector<int64_t> HintPrices() {
    const fs::path assets = fs::path(VORA_SOURCE_DIR) / "assets";
    const Json config = Json::parse(testing::Slurp(assets / "config/EconomyConfig.json"));
    return config.at("hintPrices").get<std::vector<int64_t>>();
}

/// The shipped pack economy: the currency a newly earned star pays, each pack's price and reward.
struct PackEconomy {
    int starRewardAmount = 0;
    std::vector<int64_t> prices;
    std::vector<int64_t> rewards;
};

PackEconomy ShippedPackEconomy() {
    const fs::path assets = fs::path(VORA_SOURCE_DIR) / "assets";
    const Json config = Json::parse(testing::Slurp(assets / "config/LevelPackEconomyConfig.json"));
    PackEconomy economy;
    economy.starRewardAmount = config.at("starRewardAmount").get<int>();
    for (const Json& pack : config.at("levelPackDatas")) {
        economy.prices.push_back(pack.at("price").get<int64_t>());
        economy.rewards.push_back(pack.at("reward").get<int64_t>());
    }
    return economy;
}

/// The pack bought for coins when the loop reaches pack 2.
constexpr int kBoughtPack = 2;

/// What `used` hints cost in all: each the ladder's price at its index, the last beyond the ladder.
int64_t HintSpend(const std::vector<int64_t>& prices, int64_t used) {
    int64_t sum = 0;
    for (int64_t i = 0; i < used; ++i)
        sum += prices[std::min<size_t>(static_cast<size_t>(i), prices.size() - 1)];
    return sum;
}

/// The shipped skins that cost something, in shop order, with their prices.
std::vector<std::pair<std::string, int64_t>> PaidSkins() {
    const fs::path assets = fs::path(VORA_SOURCE_DIR) / "assets";
    const Json config = Json::parse(testing::Slurp(assets / "config/SkinsConfig.json"));
    std::vector<std::pair<std::string, int64_t>> skins;
    for (const Json& category : config.at("skinItems"))
        for (const Json& item : category.at("skinItems"))
            if (item.at("price").get<int64_t>() > 0)
                skins.emplace_back(item.at("id").get<std::string>(), item.at("price").get<int64_t>());
    return skins;
}

/// What the owned skins cost.
int64_t SkinSpend(const std::vector<std::pair<std::string, int64_t>>& skins,
                  const std::set<std::string>& owned) {
    int64_t sum = 0;
    for (const auto& [id, price] : skins) sum += owned.contains(id) ? price : 0;
    return sum;
}

/// A copy of the shipped assets in `dir` whose wheel pays kSpinPrize in every sector.
fs::path AssetsWithEvenWheel(const fs::path& dir) {
    const fs::path assets = dir / "assets";
    fs::remove_all(assets);
    fs::copy(fs::path(VORA_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    Json config = Json::parse(testing::Slurp(assets / "config/SpinConfig.json"));
    for (Json& prize : config.at("prizes")) prize["prize"] = kSpinPrize;
    std::ofstream(assets / "config/SpinConfig.json") << config.dump(2);
    return assets;
}

struct LevelState {
    int stars = -1;
    int claimed = 0;
};

/// What the store holds between two runs.
struct Stored {
    int64_t coins = 0;
    int64_t hintsUsed = 0;
    int64_t spinsPaid = 0;
    int64_t levelSpins = 0;
    std::vector<bool> unlocked;
    std::vector<bool> rewardClaimed;
    std::vector<bool> rewardDoubled;
    std::vector<std::vector<LevelState>> levels;
    std::vector<std::string> corruptKeys;
    std::set<std::string> skins;

    LevelState Level(int pack, int level) const {
        if (pack >= static_cast<int>(levels.size()) || level >= static_cast<int>(levels[pack].size()))
            return {};
        return levels[pack][level];
    }
    bool Flag(const std::vector<bool>& flags, int pack) const {
        return pack < static_cast<int>(flags.size()) && flags[static_cast<size_t>(pack)];
    }
    bool Unlocked(int pack) const { return pack == 0 || Flag(unlocked, pack); }
    bool PackWon(int pack, int size) const {
        for (int l = 0; l < size; ++l)
            if (Level(pack, l).stars < 0) return false;
        return true;
    }
    int64_t Claimed() const {
        int64_t sum = 0;
        for (const auto& pack : levels)
            for (const LevelState& level : pack) sum += level.claimed;
        return sum;
    }
};

/// Reads the store as `vora prefs` does (read-only, checked); none with `error` when it cannot be read.
std::optional<Stored> ReadStore(const fs::path& file, std::string& error) {
    auto store = PreferencesStore::OpenReadOnly(file, error);
    if (!store) return std::nullopt;
    Stored stored;
    stored.coins = store->GetInt(EconomyModel::kCurrencyKey, 0);
    stored.hintsUsed = store->GetInt(EconomyModel::kNumHintsUsedKey, 0);
    stored.spinsPaid = store->GetInt(SpinModel::kPrizesCollectedKey, 0);
    stored.levelSpins = store->GetInt(SpinModel::kNumLevelSpinsKey, 0);
    for (const PreferenceKey& key : store->Keys())
        if (key.key.ends_with(".Corrupt")) stored.corruptKeys.push_back(key.key);
    if (const std::string skins = store->GetString("Skins.Save"); !skins.empty()) {
        try {
            const Json save = Json::parse(skins);
            for (const Json& id : save.at("unlockedSkins")) stored.skins.insert(id.get<std::string>());
        } catch (const std::exception& e) {
            error = std::string("the skins' record does not read: ") + e.what();
            return std::nullopt;
        }
    }
    const std::string text = store->GetString("LevelPacks.Save");
    if (text.empty()) return stored;
    try {
        const Json save = Json::parse(text);
        for (const Json& pack : save.at("packs")) {
            stored.unlocked.push_back(pack.value("isUnlocked", false));
            stored.rewardClaimed.push_back(pack.value("rewardClaimed", false));
            stored.rewardDoubled.push_back(pack.value("rewardDoubled", false));
            std::vector<LevelState> levels;
            for (const Json& level : pack.at("levels"))
                levels.push_back({level.value("stars", -1), level.value("rewardStarsClaimed", 0)});
            stored.levels.push_back(std::move(levels));
        }
    } catch (const std::exception& e) {
        error = std::string("the packs' record does not read: ") + e.what();
        return std::nullopt;
    }
    return stored;
}

/// Where the game resumes when packs are played in order: the first level not won, whose pack must be
/// unlocked (a won pack unlocks the next one in the same record). None when every level is won.
std::optional<std::pair<int, int>> ResumeAt(const Stored& stored, const std::vector<int>& sizes) {
    for (int p = 0; p < static_cast<int>(sizes.size()); ++p)
        for (int l = 0; l < sizes[p]; ++l)
            if (stored.Level(p, l).stars < 0) {
                const bool unlocked =
                    p == 0 || (p < static_cast<int>(stored.unlocked.size()) && stored.unlocked[p]);
                EXPECT_TRUE(unlocked) << "pack " << p + 1 << " is next but locked";
                return std::pair{p, l};
            }
    return std::nullopt;
}

std::string LevelName(std::pair<int, int> level) {
    return std::to_string(level.first + 1) + "-" + std::to_string(level.second + 1);
}

/// A finished pack's reward the last run did not claim (it was killed while the window was up) is
/// offered at the start: take it with its double, then back to the gameplay tab when `thenPlay`.
std::string MissedReward(bool thenPlay) {
    return std::string(
               "wait-idle\nwait-seconds 3\ntap-object LevelPackRewardWindow/Double\nwait-seconds 1.5\n"
               "wait-idle\n") +
           (thenPlay ? "tap-object Toggle.Gameplay\nwait-idle\n" : "");
}

/// Buys `skin` in the skins tab (none: no purchase), then plays the levels left in the pack, each after
/// pressing its hint button, with a spin of the wheel doubled before it stops over each result window
/// when `spins` (Continue after the pack's last one opens the pack list), then quits. After the last
/// level of a pack whose reward is not claimed the reward window opens: the script waits for its double
/// and presses it, and the game goes on to the next pack.
std::string Script(int levelsLeft, const std::string& skin, bool spins, bool rewardWindow,
                   bool missedReward) {
    std::string script = missedReward ? MissedReward(true) : "wait-idle\n";
    if (!skin.empty())
        script += "tap-object Toggle.Skins\nwait-idle\ntap-object Skin." + skin +
                  "\nwait-idle\ntap-object Toggle.Gameplay\nwait-idle\n";
    for (int i = 0; i < levelsLeft; ++i) {
        script += "tap-object HintsButton\nwait-idle\nsolve-level\nwait-idle\n";
        if (spins)
            script += "open-window spin level\nwait-seconds 1\ntap-object SpinWindow/Double\nwait-idle\n";
        script += "tap-object Continue\nwait-idle\n";
    }
    if (rewardWindow)
        script += "wait-seconds 3\ntap-object LevelPackRewardWindow/Double\nwait-seconds 2.5\nwait-idle\n";
    return script + "quit\n";
}

/// Buys a locked pack from the pack list with its price, then quits.
std::string BuyScript(int pack, bool missedReward) {
    return (missedReward ? MissedReward(false) : std::string("wait-idle\n")) +
           "tap-object Toggle.LevelPacks\nwait-idle\ntap-pack " + std::to_string(pack) +
           "\nwait-idle\ntap-object LevelPackLockedWindow/Unlock\nwait-idle\nquit\n";
}

/// A fresh install part-way through pack 1.
void NewInstall(const fs::path& data) {
    fs::remove_all(data);
    fs::create_directories(data);
    Json levels = Json::array();
    for (int i = 0; i < kLevelsDone; ++i) levels.push_back({{"stars", 0}, {"rewardStarsClaimed", 0}});
    PreferencesStore store(data / kPreferencesFileName);
    store.SetInt(EconomyModel::kCurrencyKey, kStartCoins);
    store.SetString(
        "LevelPacks.Save",
        Json{{"packs", Json::array({{{"levels", levels}, {"isUnlocked", true}, {"rewardClaimed", false}}})}}
            .dump());
}

struct RunEnd {
    bool killed = false;
    int exit = -1;
};

/// Starts the game on `data` with `script`; kills it `killAfterMs` after the start unless it ended before.
RunEnd RunAndKill(const fs::path& data, const fs::path& assets, const fs::path& script, const fs::path& log,
                  const fs::path& console, int killAfterMs) {
    // As a player who has answered the consent pop-up: the script plays levels from the start.
    const std::vector<std::string> args = {VORA_GAME_BINARY, "--headless", "--no-consent", "--size",
                                           "135x240",        "--data-dir", data.string(),  "--assets-dir",
                                           assets.string(),  "--log-file", log.string(),   "--script",
                                           script.string()};
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("SDL_")) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    RunEnd end;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        return end;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(killAfterMs);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return end;
}

/// A level the log names: pack and level from 0, and the stars of a solved one.
struct LoggedLevel {
    int pack = 0;
    int level = 0;
    /// -1 on a line that names no stars.
    int stars = -1;
    std::pair<int, int> Id() const { return {pack, level}; }
};

/// The levels of the log's lines that start with `prefix` ("P-L", then " solved with S" for a win), in
/// order; complete lines only.
std::vector<LoggedLevel> LoggedLevels(const std::string& log, const std::string& prefix) {
    std::vector<LoggedLevel> found;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (lines.eof() || !line.starts_with(prefix)) continue;  // the last line may be cut short
        LoggedLevel entry;
        const int read = std::sscanf(line.c_str() + prefix.size(), "%d-%d solved with %d", &entry.pack,
                                     &entry.level, &entry.stars);
        if (read < 2) continue;
        --entry.pack;
        --entry.level;
        found.push_back(entry);
    }
    return found;
}

/// The levels loaded, in order.
std::vector<LoggedLevel> LoadedLevels(const std::string& log) {
    return LoggedLevels(log, "info: [Gameplay] Loading level ");
}

/// The levels whose winning move was made, with its stars: the game logs it once the win is stored.
std::vector<LoggedLevel> SolvedLevels(const std::string& log) {
    std::vector<LoggedLevel> solved = LoggedLevels(log, "info: [Gameplay] Level ");
    std::erase_if(solved, [](const LoggedLevel& l) { return l.stars < 0; });
    return solved;
}

/// Lines of the log or console that show a fault.
std::vector<std::string> FaultLines(const std::string& text) {
    std::vector<std::string> faults;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.starts_with("error:") || line.find("Sanitizer") != std::string::npos ||
            line.find("runtime error:") != std::string::npos)
            faults.push_back(line);
    return faults;
}

std::vector<std::string> CorruptFiles(const fs::path& data) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

TEST(Durability, KilledAtRandomMomentsTheGameKeepsItsProgressAndCoins) {
    const int kills = EnvNumber("VORA_DURABILITY_KILLS", 30);
    const uint64_t seed =
        std::getenv("VORA_DURABILITY_SEED")
            ? std::strtoull(std::getenv("VORA_DURABILITY_SEED"), nullptr, 10)
            : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::cout << "[durability] " << kills << " kills, VORA_DURABILITY_SEED=" << seed << "\n";
    KillMoments moments(seed);
    const std::vector<int> sizes = PackSizes();
    const std::vector<int64_t> hintPrices = HintPrices();
    ASSERT_FALSE(hintPrices.empty());
    const PackEconomy economy = ShippedPackEconomy();
    const int64_t rate = economy.starRewardAmount;
    const auto skins = PaidSkins();
    ASSERT_FALSE(skins.empty());

    const fs::path dir = testing::TestScratch("durability");
    const fs::path data = dir / "data";
    const fs::path file = data / kPreferencesFileName;
    const fs::path assets = AssetsWithEvenWheel(dir);
    NewInstall(data);
    std::string error;
    std::optional<Stored> before = ReadStore(file, error);
    ASSERT_TRUE(before) << error;
    // The levels of this install whose hint was charged, and the packs it bought.
    std::set<std::pair<int, int>> hintPaid;
    std::set<int> bought;

    const auto started = Clock::now();
    int killed = 0, ended = 0, installs = 1, levelsWon = 0, lostProgress = 0, lostCoins = 0;
    int killedWhileWinning = 0, paidHintsResumed = 0, chargedTwice = 0, rewardsPaid = 0, doubles = 0;
    int skinsBought = 0, killsThisInstall = 0;
    int64_t spinsBooked = 0;
    for (int run = 0; killed < kills; ++run) {
        ASSERT_LT(run, kills * 4) << "too few runs were killed: most ended on their own";
        std::optional<std::pair<int, int>> resume = ResumeAt(*before, sizes);
        if (!resume) {
            NewInstall(data);  // every level is won: a new player
            ++installs;
            killsThisInstall = 0;
            hintPaid.clear();
            bought.clear();
            before = ReadStore(file, error);
            ASSERT_TRUE(before) << error;
            resume = ResumeAt(*before, sizes);
            ASSERT_TRUE(resume);
        }
        const fs::path script = dir / "run.script";
        const fs::path log = dir / "run.log";
        const fs::path console = dir / "console.txt";
        // In pack 2 with pack 3 still locked the run buys pack 3; the run that plays a pack's last level
        // with its reward unclaimed meets the reward window, and has the time it needs to reach it (a run
        // that near the pack's end buys no skin and spins no wheel on the way).
        const bool buy = resume->first == kBoughtPack - 1 && !before->Unlocked(kBoughtPack);
        const bool rewardWindow = !buy && !before->Flag(before->rewardClaimed, resume->first);
        bool missedReward = false;
        for (int p = 0; p < resume->first; ++p)
            missedReward =
                missedReward || (before->PackWon(p, sizes[p]) && !before->Flag(before->rewardClaimed, p));
        const int levelsLeft = sizes[resume->first] - resume->second;
        const bool nearReward = missedReward || (rewardWindow && levelsLeft <= 2);
        std::string skin;
        if (!nearReward)
            for (const auto& [id, price] : skins)
                if (!before->skins.contains(id)) {
                    skin = id;
                    break;
                }
        std::ofstream(script) << (buy ? BuyScript(kBoughtPack, missedReward)
                                      : Script(levelsLeft, skin, !nearReward, rewardWindow, missedReward));
        fs::remove(log);
        const int killAfter = moments.Below(kLatestKillMs + (nearReward ? 6000 : 0));
        const RunEnd end = RunAndKill(data, assets, script, log, console, killAfter);
        const std::string logText = testing::Slurp(log);
        const std::string where = "run " + std::to_string(run) + " killed after " +
                                  std::to_string(killAfter) + " ms (seed " + std::to_string(seed) + ")\n" +
                                  logText;
        if (end.killed) {
            ++killed;
        } else {
            ++ended;
            ASSERT_EQ(end.exit, 0) << where << testing::Slurp(console);
        }

        // The store opens clean and the run (which opened the store the last kill left) saw no fault.
        const std::optional<Stored> after = ReadStore(file, error);
        ASSERT_TRUE(after) << error << "\n" << where;
        EXPECT_TRUE(after->corruptKeys.empty()) << after->corruptKeys.front() << "\n" << where;
        EXPECT_TRUE(CorruptFiles(data).empty()) << where;
        // The analytics events read back; a kill tears at most the line being written.
        if (end.killed) ++killsThisInstall;
        try {
            const AnalyticsEventLog events = ReadAnalyticsEvents(data / kAnalyticsFolderName);
            EXPECT_LE(events.skipped.size(), static_cast<size_t>(killsThisInstall)) << where;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the analytics events cannot be read: " << e.what() << "\n" << where;
        }
        for (const std::string& fault : FaultLines(logText + testing::Slurp(console)))
            ADD_FAILURE() << fault << "\n" << where;

        // Every level whose winning move was made is stored with at least that move's stars, and so
        // is every level loaded before the last one of the run; nothing stored before goes back.
        std::vector<std::string> losses;
        std::vector<LoggedLevel> loaded = LoadedLevels(logText);
        // A bought skin restarts the level: the same level loaded again is one level.
        loaded.erase(std::unique(loaded.begin(), loaded.end(),
                                 [](const LoggedLevel& a, const LoggedLevel& b) { return a.Id() == b.Id(); }),
                     loaded.end());
        const std::vector<LoggedLevel> solved = SolvedLevels(logText);
        for (const LoggedLevel& won : solved)
            if (after->Level(won.pack, won.level).stars < won.stars)
                losses.push_back("level " + LevelName(won.Id()) + " was solved with " +
                                 std::to_string(won.stars) + " stars and is lost");
        if (end.killed && !solved.empty() && !loaded.empty() && solved.back().Id() == loaded.back().Id())
            ++killedWhileWinning;  // killed between the winning move and the next level's load
        // (The buying run leaves the level it started on for the bought pack's first level.)
        for (size_t i = 0; !buy && i + 1 < loaded.size(); ++i)
            if (after->Level(loaded[i].pack, loaded[i].level).stars < 0)
                losses.push_back("level " + LevelName(loaded[i].Id()) + " was won and is lost");
        for (int p = 0; p < static_cast<int>(sizes.size()); ++p)
            for (int l = 0; l < sizes[p]; ++l) {
                const LevelState was = before->Level(p, l);
                const LevelState now = after->Level(p, l);
                if (now.stars < was.stars || now.claimed < was.claimed)
                    losses.push_back("level " + LevelName({p, l}) + " went back");
                if (now.stars >= 0 && was.stars < 0) ++levelsWon;
            }
        for (const std::string& id : before->skins)
            if (!after->skins.contains(id)) losses.push_back("skin " + id + " was bought and is lost");
        if (after->skins.size() > before->skins.size()) ++skinsBought;
        if (!losses.empty()) {
            ++lostProgress;
            for (const std::string& loss : losses) ADD_FAILURE() << loss << "\n" << where;
        }

        // Hints: each level's hint is charged once at most. The run pressed the hint button on the
        // levels it loaded, in order; a level charged in an earlier run (the relaunch lands on it when
        // it was not won) must not be charged again, so the hints paid grew by no more than the levels
        // loaded that were not charged before.
        std::vector<std::pair<int, int>> unpaid;
        for (const LoggedLevel& level : loaded)
            if (!hintPaid.contains(level.Id()))
                unpaid.push_back(level.Id());
            else
                ++paidHintsResumed;
        const int64_t charged = after->hintsUsed - before->hintsUsed;
        if (charged < 0 || charged > static_cast<int64_t>(unpaid.size())) {
            ++chargedTwice;
            ADD_FAILURE() << charged << " hints charged on " << unpaid.size()
                          << " levels not charged before: a paid hint was charged again\n"
                          << where;
        }
        for (int64_t i = 0; i < charged && i < static_cast<int64_t>(unpaid.size()); ++i)
            hintPaid.insert(unpaid[static_cast<size_t>(i)]);

        // Packs: a pack that opened while the pack before it was not won was bought; a pack reward and
        // its double are each paid once, the double only after the reward.
        for (int p = 1; p < static_cast<int>(sizes.size()); ++p)
            if (after->Unlocked(p) && !before->Unlocked(p) && !after->PackWon(p - 1, sizes[p - 1]))
                bought.insert(p);
        int64_t packCoins = 0;
        for (int p = 0; p < static_cast<int>(sizes.size()); ++p) {
            const int64_t reward = p < static_cast<int>(economy.rewards.size()) ? economy.rewards[p] : 0;
            const bool claimed = after->Flag(after->rewardClaimed, p);
            const bool doubled = after->Flag(after->rewardDoubled, p);
            EXPECT_TRUE(claimed || !doubled) << "pack " << p + 1 << " doubled without its reward\n" << where;
            EXPECT_TRUE(!claimed || after->PackWon(p, sizes[p])) << "pack " << p + 1 << " paid unfinished\n"
                                                                 << where;
            if (claimed && !before->Flag(before->rewardClaimed, p)) ++rewardsPaid;
            if (doubled && !before->Flag(before->rewardDoubled, p)) ++doubles;
            packCoins += reward * (static_cast<int64_t>(claimed) + static_cast<int64_t>(doubled));
            if (bought.contains(p) && p < static_cast<int>(economy.prices.size()))
                packCoins -= economy.prices[p];
        }

        // Coins: the starting balance, plus the paid-out stars times the rate, plus each booked spin's
        // prize and its double, minus the hints paid and the skins owned, plus the pack rewards and
        // doubles, minus the packs bought. Every spin is a level spin.
        const int64_t expected = kStartCoins + rate * after->Claimed() + 2 * kSpinPrize * after->spinsPaid -
                                 HintSpend(hintPrices, after->hintsUsed) - SkinSpend(skins, after->skins) +
                                 packCoins;
        if (after->coins != expected || after->levelSpins != after->spinsPaid) {
            ++lostCoins;
            ADD_FAILURE() << "coins " << after->coins << " (before " << before->coins << "), expected "
                          << expected << " for " << after->Claimed() << " paid-out stars, "
                          << after->spinsPaid << " spins booked (" << after->levelSpins << " level spins), "
                          << after->hintsUsed << " hints paid and " << after->skins.size() << " skins owned\n"
                          << where;
        }
        spinsBooked += after->spinsPaid - before->spinsPaid;
        before = after;
        if (::testing::Test::HasFailure()) break;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "[durability] kills " << killed << ", runs that ended on their own " << ended
              << ", installs " << installs << ", levels won " << levelsWon << ", spins paid " << spinsBooked
              << ", kills between a winning move "
              << "and the next level " << killedWhileWinning << ", relaunches on a level with a paid hint "
              << paidHintsResumed << ", runs with lost progress " << lostProgress << ", runs with lost coins "
              << lostCoins << ", runs with a hint charged twice " << chargedTwice << ", pack rewards paid "
              << rewardsPaid << ", doubled " << doubles << ", packs bought " << bought.size()
              << ", runs that bought a skin " << skinsBought << ", " << seconds << " s\n";
    EXPECT_EQ(lostProgress, 0);
    EXPECT_EQ(lostCoins, 0);
    EXPECT_EQ(chargedTwice, 0);
    EXPECT_GT(skinsBought, 0) << "no run lived long enough to buy a skin";

    // The last kill's store opens in the game without a fault too.
    std::ofstream(dir / "run.script") << "wait-idle\nquit\n";
    fs::remove(dir / "run.log");
    const RunEnd last =
        RunAndKill(data, assets, dir / "run.script", dir / "run.log", dir / "console.txt", 60'000);
    EXPECT_FALSE(last.killed);
    EXPECT_EQ(last.exit, 0);
    for (const std::string& fault :
         FaultLines(testing::Slurp(dir / "run.log") + testing::Slurp(dir / "console.txt")))
        ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vora
