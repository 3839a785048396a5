/*
 * Checks the balance, hint price ladder, free-currency wait, saved values and cloud merge of
 * EconomyModel. Tests build their models through Make, over an in-memory store and a manual clock,
 * so long waits pass without real time. Reported balance changes land in refreshes through the
 * listener that Make adds, which lets a test check the reported difference as well as the final
 * balance. The store belongs to the fixture, so a second Make within one test picks up what the
 * first model saved.
 */
#include "economy/currency/economy_model.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"

namespace vora {
namespace {

constexpr int64_t kTicksPerSecond = ManualLocalClock::kTicksPerSecond;
/// 2024-03-01 local, as a file time.
constexpr int64_t kStart = 133'537'536'000'000'000;

class EconomyModelTest : public ::testing::Test {
protected:
    EconomyModelTest() {
        config.rewardedCurrencyAmount = 50;
        config.rewardedCurrencyTime = 300.0f;
        config.firstRewardedCurrencyDelay = 120.0f;
        config.hintPrices = {5, 10, 20};
    }
    /// A model as the module makes it: injected, then initialised.
    std::unique_ptr<EconomyModel> Make() {
        auto model = std::make_unique<EconomyModel>(store);
        // Both pointers go in before Initialize. They refer to fixture members, which outlive the
        // models because those are locals of the tests.
        model->economyConfig = &config;
        model->localClock = &clock;
        model->Initialize();
        // Emptied before the listener joins, so the list holds only changes made after Make
        // returns.
        refreshes.clear();
        connection =
            model->OnCurrencyRefresh.AddListener([this](int change) { refreshes.push_back(change); });
        return model;
    }

    PreferencesStore store = PreferencesStore::InMemory();
    EconomyConfig config;
    ManualLocalClock clock{kStart};
    std::vector<int> refreshes;
    Connection connection;
};

TEST_F(EconomyModelTest, SpendsOnlyWhatTheBalanceCovers) {
    // Spending the exact balance works and one more is refused without a refresh. Spending 0
    // succeeds and still reports a change of 0.
    const struct {
        int amount;
        bool spent;
        int balance;
        std::vector<int> refreshes;
    } cases[] = {
        {10, true, 0, {-10}},
        {11, false, 10, {}},
        {0, true, 10, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Wipes what the previous case saved; otherwise the third case would start from the 10
        // left by the second and reach 20.
        store.DeleteAll();
        auto model = Make();
        model->AddCurrency(10);
        EXPECT_EQ(refreshes, std::vector<int>{10});
        refreshes.clear();
        EXPECT_EQ(model->TryUseCurrency(c.amount), c.spent);
        EXPECT_EQ(model->CurrencyAmount(), c.balance);
        EXPECT_EQ(refreshes, c.refreshes);
    }
}

TEST_F(EconomyModelTest, BalanceStopsAtTheIntRange) {
    auto model = Make();
    const int max = std::numeric_limits<int>::max();
    model->AddCurrency(max);
    // The balance is already full, so nothing is added and the refresh reports the applied change,
    // 0, not the requested amount.
    model->AddCurrency(max);
    EXPECT_EQ(model->CurrencyAmount(), max);
    EXPECT_EQ(refreshes, (std::vector<int>{max, 0}));
}

TEST_F(EconomyModelTest, HintPricesClimbTheLadderAndRepeatTheLastEntry) {
    auto model = Make();
    // The four hints cost 5 + 10 + 20 + 20 = 55, which leaves 7, too little for a fifth at 20.
    model->AddCurrency(62);
    const int prices[] = {5, 10, 20, 20};
    for (int price : prices) {
        EXPECT_EQ(model->GetHintPrice(), price);
        EXPECT_TRUE(model->TryUseHint());
    }
    EXPECT_EQ(model->CurrencyAmount(), 7);
    EXPECT_EQ(model->NumHintsUsed(), 4);
    // A hint that cannot be paid does not move up the ladder.
    EXPECT_FALSE(model->TryUseHint());
    EXPECT_EQ(model->NumHintsUsed(), 4);
    EXPECT_EQ(model->CurrencyAmount(), 7);
    // A negative index gives the last entry too, not the first.
    EXPECT_EQ(config.GetHintPrice(-1), 20);
}

TEST_F(EconomyModelTest, EmptyHintPriceListPricesNothingAndSaysSo) {
    config.hintPrices.clear();
    auto model = Make();
    // Opened after Make, so the message it finds comes from asking for the price, not from setting
    // up the model.
    ScopedLogCapture log;
    EXPECT_EQ(model->GetHintPrice(), 0);
    EXPECT_TRUE(log.Contains("no hint prices"));
}

TEST_F(EconomyModelTest, FreeCurrencyWaitsTheFirstDelayThenTheFullTimeBetweenClaims) {
    auto model = Make();
    EXPECT_FLOAT_EQ(model->RewardedTimeRemaining(), 120.0f);
    clock.AdvanceSeconds(50);
    EXPECT_NEAR(model->RewardedTimeRemaining(), 70.0f, 1e-3f);
    EXPECT_FALSE(model->TryAddRewardedCurrency(true));
    EXPECT_EQ(model->CurrencyAmount(), 0);

    // 50 + 70 s reach the first delay of 120 exactly, and a claim at that moment already counts.
    // It restarts the wait at the full 300, not at 120.
    clock.AdvanceSeconds(70);
    EXPECT_NEAR(model->RewardedTimeRemaining(), 0.0f, 1e-3f);
    ASSERT_TRUE(model->TryAddRewardedCurrency(true));
    EXPECT_EQ(model->CurrencyAmount(), 50);
    EXPECT_EQ(refreshes, std::vector<int>{50});
    EXPECT_FLOAT_EQ(model->RewardedTimeRemaining(), 300.0f);

    clock.AdvanceSeconds(299);
    EXPECT_NEAR(model->RewardedTimeRemaining(), 1.0f, 1e-3f);
    EXPECT_FALSE(model->TryAddRewardedCurrency(true));
    clock.AdvanceSeconds(1000);
    // 1299 s have passed since the claim, and the remainder stops at exactly 0 instead of going
    // negative.
    EXPECT_EQ(model->RewardedTimeRemaining(), 0.0f);
    EXPECT_TRUE(model->TryAddRewardedCurrency(true));
}

TEST_F(EconomyModelTest, UntimedFreeCurrencyAlwaysPaysAndLeavesTheTimer) {
    auto model = Make();
    clock.AdvanceSeconds(20);
    EXPECT_TRUE(model->TryAddRewardedCurrency(false));
    EXPECT_TRUE(model->TryAddRewardedCurrency(false));
    EXPECT_EQ(model->CurrencyAmount(), 100);
    // 120 - 20 = 100: neither untimed claim restarted the wait, which would have made it 300.
    EXPECT_NEAR(model->RewardedTimeRemaining(), 100.0f, 1e-3f);
}

TEST_F(EconomyModelTest, ClockSetBackRestartsTheWaitInsteadOfStretchingIt) {
    auto model = Make();
    clock.AdvanceSeconds(120);
    ASSERT_TRUE(model->TryAddRewardedCurrency(true));
    clock.AdvanceSeconds(100);
    EXPECT_NEAR(model->RewardedTimeRemaining(), 200.0f, 1e-3f);

    // Back within the longest wait: it counts as time not yet passed.
    clock.AdvanceSeconds(-60);
    // Only 100 - 60 = 40 s now lie between the claim and the clock, so 300 - 40 = 260 remain.
    EXPECT_NEAR(model->RewardedTimeRemaining(), 260.0f, 1e-3f);

    // Back by a day: the wait starts over at its full length and counts down from there.
    clock.AdvanceSeconds(-24 * 3600);
    ScopedLogCapture log;
    // Plain subtraction would give a wait of more than a day here. This read is what notices the
    // jump and restarts the wait, so it changes state; the 200 read 100 s later shows that the new
    // start was kept.
    EXPECT_NEAR(model->RewardedTimeRemaining(), 300.0f, 1e-3f);
    EXPECT_TRUE(log.Contains("clock went back"));
    clock.AdvanceSeconds(100);
    EXPECT_NEAR(model->RewardedTimeRemaining(), 200.0f, 1e-3f);
    clock.AdvanceSeconds(200);
    EXPECT_TRUE(model->TryAddRewardedCurrency(true));
}

TEST_F(EconomyModelTest, ValuesSurviveAReloadAndTheFirstStartRunsOnce) {
    {
        auto model = Make();
        model->AddCurrency(40);
        EXPECT_TRUE(model->TryUseHint());
        clock.AdvanceSeconds(120);
        EXPECT_TRUE(model->TryAddRewardedCurrency(true));
    }
    // The claim time is saved as a decimal string of ticks, and it is the moment of the claim, 120
    // s after the start.
    EXPECT_EQ(store.GetString(EconomyModel::kRewardedCurrencyTimestampKey),
              std::to_string(kStart + 120 * kTicksPerSecond));
    clock.AdvanceSeconds(30);
    auto reloaded = Make();
    // 40 - 5 for the hint + 50 claimed = 85. The next hint costs the second price, and 30 s of the
    // 300 have passed.
    EXPECT_EQ(reloaded->CurrencyAmount(), 85);
    EXPECT_EQ(reloaded->NumHintsUsed(), 1);
    EXPECT_EQ(reloaded->GetHintPrice(), 10);
    EXPECT_NEAR(reloaded->RewardedTimeRemaining(), 270.0f, 1e-3f);
    // The fallback is 1, so reading 0 proves that the flag was really written.
    EXPECT_EQ(store.GetInt(EconomyModel::kIsNewKey, 1), 0);
}

TEST_F(EconomyModelTest, CloudMergeTakesOnlyAHigherBalance) {
    auto model = Make();
    model->AddCurrency(30);
    refreshes.clear();
    ScopedLogCapture log;
    EXPECT_FALSE(model->Merge(EconomySave{20}));
    // An equal balance is refused as well, so merging the same save again changes nothing and
    // sends no refresh.
    EXPECT_FALSE(model->Merge(EconomySave{30}));
    EXPECT_EQ(model->CurrencyAmount(), 30);
    EXPECT_TRUE(refreshes.empty());
    EXPECT_TRUE(log.Contains("[CloudSave]: Merging Economy :: coin = 20"));

    EXPECT_TRUE(model->Merge(EconomySave{75}));
    EXPECT_EQ(model->CurrencyAmount(), 75);
    // The refresh carries the difference, 75 - 30 = 45, not the new balance.
    EXPECT_EQ(refreshes, std::vector<int>{45});
    EXPECT_TRUE(log.Contains("[CloudSave]: Economy data merged!"));
    EXPECT_EQ(model->GetJson(), R"({"coin":75})");
}

}  // namespace
}  // namespace vora
