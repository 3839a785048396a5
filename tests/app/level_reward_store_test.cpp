// A won level is in the store file from the frame of its winning move, before the win animation;
// its coins and the claim that marks its stars as paid reach the file together, in the frame the
// result window shows, while the top bar still shows the old balance and counts up a second later.
// The file is read with a connection of its own every frame: what it sees is what a process killed
// at that moment leaves behind (SQLite keeps committed writes, drops the rest).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/game_boot.hpp"
#include "economy/currency/economy_model.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "gameplay/controller/gameplay_controller.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"
#include "support/run_process.hpp"
#include "ui/tabs/currency_view.hpp"

namespace vora {
namespace {

/// One frame as the store file and the player see it.
struct FrameState {
    int frame = 0;
    /// The claim of the won level in memory.
    int claimed = 0;
    /// What the file holds: the level's claim and the balance.
    int storedClaim = 0;
    int storedCoins = 0;
    /// What the top bar's counter shows.
    int shownCoins = 0;
};

std::optional<FrameState> ReadFrame(const std::filesystem::path& file, Injector& injector, Engine& engine) {
    std::string error;
    auto store = PreferencesStore::OpenReadOnly(file, error);
    EXPECT_TRUE(store) << error;
    if (!store) return std::nullopt;
    FrameState state;
    state.claimed = injector.Get<LevelPacksModel>().GetLevelRewardClaimed(0, 7);
    const Json save = Json::parse(store->GetString(LevelPacksModel::kSaveKey, "{}"));
    const Json::json_pointer claim("/packs/0/levels/7/rewardStarsClaimed");
    state.storedClaim = save.contains(claim) ? save[claim].get<int>() : 0;
    state.storedCoins = static_cast<int>(store->GetInt(EconomyModel::kCurrencyKey, 0));
    const auto* counter = engine.Scenes().FindObjectOfType<CurrencyView>();
    state.shownCoins = counter ? counter->Currency() : -1;
    return state;
}

/// A fresh data folder whose store holds the seven first tutorials won: the game starts on 1-8, which
/// awards stars (its stored solution lights one of two). Returns the store file.
std::filesystem::path SevenTutorialsWon(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    const auto file = dir / "data" / kPreferencesFileName;
    PreferencesStore(file).SetString(LevelPacksModel::kSaveKey, testing::SaveWithLevelsDone(7));
    return file;
}

// From the frame of the winning move on (the level solved in memory, the win animation still to
// run), the store holds the level completed with the move's stars; before it, not at all.
TEST(LevelRewardStore, AWinIsStoredAtItsWinningMoveBeforeTheWinAnimation) {
    const auto dir = testing::TestScratch("level_reward_store_test");
    const auto file = SevenTutorialsWon(dir);
    std::ofstream(dir / "solve.script") << "wait-idle\nsolve-level\nwait-idle\nquit\n";

    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "solve.script"));
    GamePlatform platform;
    InstallGame(app, platform);
    struct Frame {
        bool solved = false;
        bool reported = false;
        int stars = -1;
        int storedStars = -1;
    };
    std::vector<Frame> frames;
    Connection hook = app.AddFrameHook(
        FramePhase::LateUpdate,
        [&] {
            Injector* injector = platform.navigation.injector();
            if (!injector || VoraApi::currentLevel != Tuple<int, int>(0, 7)) return;
            std::string error;
            auto store = PreferencesStore::OpenReadOnly(file, error);
            ASSERT_TRUE(store) << error;
            const auto& gameplay = injector->Get<framework::GameplayModel>();
            Frame state;
            state.solved = gameplay.IsLevelSolved();
            state.reported = gameplay.winData().has_value();
            auto* controller = app.GetEngine().Scenes().FindObjectOfType<GameplayController>();
            if (controller && controller->gameplayModel() && controller->gameplayModel()->Points())
                state.stars = controller->gameplayModel()->Points()->first;
            const Json save = Json::parse(store->GetString(LevelPacksModel::kSaveKey, "{}"));
            const Json::json_pointer stars("/packs/0/levels/7/stars");
            state.storedStars = save.contains(stars) ? save[stars].get<int>() : -1;
            frames.push_back(state);
        },
        1000);
    ASSERT_EQ(app.Run(), 0);
    hook.Disconnect();

    int solvedUnreported = 0;
    bool wasSolved = false;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        SCOPED_TRACE("frame " + std::to_string(i));
        if (f.solved) {
            EXPECT_GE(f.stars, 1) << "1-8's solution lights a star";
            EXPECT_EQ(f.storedStars, f.stars) << "the win is in the file";
            solvedUnreported += !f.reported;
        } else if (!wasSolved) {
            EXPECT_EQ(f.storedStars, -1) << "nothing is stored before the win";
        }
        wasSolved = wasSolved || f.solved;
    }
    EXPECT_TRUE(wasSolved) << "1-8 was never solved";
    EXPECT_GT(solvedUnreported, 0) << "the win animation runs after the winning move";
    EXPECT_TRUE(log.Contains("[Gameplay] Level 1-8 solved with 1 of 2 stars"));
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

TEST(LevelRewardStore, CoinsAndTheirClaimAreStoredTogetherBeforeTheCountUp) {
    const auto dir = testing::TestScratch("level_reward_store_test");
    const auto file = SevenTutorialsWon(dir);
    std::ofstream(dir / "win.script") << "wait-idle\nsolve-level\nwait-idle\nwait 90\nquit\n";

    ScopedLogCapture log;
    Application app(testing::HeadlessGameOptions(dir / "data", dir / "win.script"));
    GamePlatform platform;
    InstallGame(app, platform);

    std::vector<FrameState> frames;
    std::optional<int> toldAt;
    Connection told;
    int frame = 0;
    Connection hook = app.AddFrameHook(
        FramePhase::LateUpdate,
        [&] {
            ++frame;
            Injector* injector = platform.navigation.injector();
            if (!injector) return;
            if (!told.Connected()) {
                told = injector->Get<EconomyModel>().OnCurrencyRefresh.AddListener([&](int change) {
                    if (change > 0 && !toldAt) toldAt = frame;
                });
            }
            // From the frame the level is loaded on; the win comes from the script.
            if (auto state = ReadFrame(file, *injector, app.GetEngine())) {
                state->frame = frame;
                frames.push_back(*state);
            }
        },
        1000);
    ASSERT_EQ(app.Run(), 0);
    hook.Disconnect();
    told.Disconnect();

    const FrameState* claimFrame = nullptr;
    for (const FrameState& state : frames) {
        SCOPED_TRACE("frame " + std::to_string(state.frame));
        EXPECT_EQ(state.storedCoins, 10 * state.storedClaim) << "coins and claim, both or neither";
        if (!claimFrame && state.claimed > 0) claimFrame = &state;
    }
    ASSERT_NE(claimFrame, nullptr) << "1-8 was never claimed";
    EXPECT_EQ(claimFrame->storedClaim, claimFrame->claimed) << "stored in the frame of the claim";
    EXPECT_EQ(claimFrame->storedCoins, 10 * claimFrame->claimed);
    EXPECT_EQ(claimFrame->shownCoins, 0) << "the counter still shows the old balance";
    ASSERT_TRUE(toldAt.has_value()) << "the counter never heard of the coins";
    // The count-up starts a second (60 frames) after the claim.
    EXPECT_NEAR(*toldAt - claimFrame->frame, 60, 2);
    EXPECT_EQ(frames.back().shownCoins, 10 * claimFrame->claimed);
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace vora
