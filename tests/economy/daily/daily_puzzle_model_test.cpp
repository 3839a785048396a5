#include "economy/daily/daily_puzzle_model.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.hpp"

namespace vora {
namespace {

/// Local file time of noon on a date.
int64_t Noon(const DailyDate& date) {
    return ILocalClock::kUnixEpochFileTime +
           (date.DaysSince1970() * 86'400 + 12 * 3600) * ManualLocalClock::kTicksPerSecond;
}

/// A daily model over an in-memory store and a real economy on a manual local clock.
class DailyPuzzleModelTest : public ::testing::Test {
protected:
    DailyPuzzleModelTest() {
        economyConfig.hintPrices = {100};
        economy.economyConfig = &economyConfig;
        economy.localClock = &clock;
        model = Started();
    }
    std::unique_ptr<DailyPuzzleModel> Started() {
        auto started = std::make_unique<DailyPuzzleModel>(store);
        started->economyModel = &economy;
        started->localClock = &clock;
        return started;
    }
    void GoTo(const DailyDate& date) { clock.Set(Noon(date)); }
    DailyPuzzleSave Stored() {
        DailyPuzzleSave save;
        FromJsonOverwrite(Json::parse(store.GetString(DailyPuzzleModel::kSaveKey, "{}")), save);
        return save;
    }

    PreferencesStore store = PreferencesStore::InMemory();
    ManualLocalClock clock{Noon({2027, 1, 15})};
    EconomyConfig economyConfig;
    EconomyModel economy{store};
    std::unique_ptr<DailyPuzzleModel> model;
};

TEST_F(DailyPuzzleModelTest, TheFirstWinOfTheDayPaysAndIsStoredWithTheCoinsReplaysPayNothing) {
    const int coins = economy.CurrencyAmount();
    EXPECT_EQ(model->Today(), (DailyDate{2027, 1, 15}));
    EXPECT_TRUE(model->IsPrizeAvailable());
    EXPECT_EQ(model->RecordWin({2027, 1, 15}), DailyPuzzleModel::kPrize);
    EXPECT_FALSE(model->IsPrizeAvailable());
    // Both in the store at once, with no deferred write to wait for.
    EXPECT_EQ(Stored().lastWonDate, "2027-01-15");
    EXPECT_EQ(Stored().streak, 1);
    EXPECT_EQ(EconomyModel(store).CurrencyAmount(), coins + DailyPuzzleModel::kPrize);
    // A replay, and yesterday's puzzle finished after midnight, pay nothing and change nothing.
    EXPECT_EQ(model->RecordWin({2027, 1, 15}), 0);
    EXPECT_EQ(model->RecordWin({2027, 1, 14}), 0);
    EXPECT_EQ(economy.CurrencyAmount(), coins + DailyPuzzleModel::kPrize);
    EXPECT_EQ(Stored().wins, 1);
    // Over a relaunch as well.
    model = Started();
    EXPECT_FALSE(model->IsPrizeAvailable());
    EXPECT_EQ(model->RecordWin({2027, 1, 15}), 0);
}

TEST_F(DailyPuzzleModelTest, TheStreakCountsDaysInARowAndEndsWithAMissedDay) {
    struct Step {
        DailyDate day;
        bool win;
        int streakAfter;
    };
    const Step steps[] = {
        {{2027, 1, 30}, true, 1}, {{2027, 1, 31}, true, 2}, {{2027, 2, 1}, false, 2},  // not yet won today
        {{2027, 2, 1}, true, 3},  {{2027, 2, 3}, false, 0},                            // a day missed
        {{2027, 2, 3}, true, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.day.ToIso());
        GoTo(step.day);
        if (step.win) {
            EXPECT_EQ(model->RecordWin(step.day), DailyPuzzleModel::kPrize);
        }
        EXPECT_EQ(model->CurrentStreak(), step.streakAfter);
    }
    EXPECT_EQ(model->BestStreak(), 3);
    EXPECT_EQ(Started()->BestStreak(), 3);
}

TEST_F(DailyPuzzleModelTest, AStepTheStoreRefusesPaysNothingAndBooksNothing) {
    const int coins = economy.CurrencyAmount();
    ScopedLogCapture log;
    {
        // An open group that already failed takes no more writes, as a store that fails would.
        PreferencesStore::Transaction failing(store);
        store.SetString({}, "refused");  // a key without text binds as NULL
        EXPECT_EQ(model->RecordWin({2027, 1, 15}), 0);
    }
    EXPECT_TRUE(log.Contains("could not be stored"));
    EXPECT_TRUE(model->IsPrizeAvailable());
    EXPECT_EQ(economy.CurrencyAmount(), coins);
    EXPECT_EQ(Stored().lastWonDate, "");
    // The next try pays.
    EXPECT_EQ(model->RecordWin({2027, 1, 15}), DailyPuzzleModel::kPrize);
}

TEST_F(DailyPuzzleModelTest, AnUnusableRecordIsKeptAsideAndTheDayStillPays) {
    store.SetString(DailyPuzzleModel::kSaveKey, R"({"lastWonDate":"2027-02-30","streak":"x"})");
    ScopedLogCapture log;
    model = Started();
    EXPECT_TRUE(model->LoadFailed());
    EXPECT_TRUE(model->IsPrizeAvailable());
    EXPECT_EQ(model->CurrentStreak(), 0);
    // A readable record with an impossible date counts as no win.
    store.SetString(DailyPuzzleModel::kSaveKey, R"({"lastWonDate":"2027-02-30","streak":4})");
    model = Started();
    EXPECT_FALSE(model->LoadFailed());
    EXPECT_TRUE(model->IsPrizeAvailable());
    EXPECT_EQ(model->CurrentStreak(), 0);
    EXPECT_EQ(model->RecordWin({2027, 1, 15}), DailyPuzzleModel::kPrize);
    EXPECT_EQ(model->CurrentStreak(), 1);
}

}  // namespace
}  // namespace vora
