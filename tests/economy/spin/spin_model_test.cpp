/*
 * Checks the prize wheel's model: which position a spin lands on, when it pays, and when the daily
 * and level spins are offered. A spin runs in two steps, GetPrizeIndex to choose the position and
 * ClaimPrize or DoublePrize to pay for it, and the payment is read from a real economy. The
 * calendar clock and the process time are separate and moved by hand, because the daily spin
 * depends on both. Models started on the same in-memory store stand for later runs of the game.
 */
#include "economy/spin/spin_model.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/spin/local_date.hpp"
#include "engine/core/log.hpp"

namespace vora {
namespace {

/// Local file time of a local date and time (proleptic Gregorian calendar).
int64_t At(int year, int month, int day, int hour = 0, int minute = 0) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    const int y = year - (month <= 2 ? 1 : 0);
    // Integer division rounds towards zero; the shift by 399 makes it round down for negative
    // years, so that yoe stays within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // March counts as month 0 and January as 10. For 3 January this gives (153 * 10 + 2) / 5 + 3 -
    // 1 = 308 days since 1 March.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 3 January 2027, era is 5 and yoe 26, so doe is 9490 + 6 - 0 + 308 = 9804 and the result
    // is 730485 + 9804 - 719468 = 20821 days.
    const int64_t daysSince1970 = int64_t{era} * 146'097 + doe - 719'468;
    // Moves day 0 to 1 January 1601: that date gives -134774 above, so its file time is 0.
    const int64_t seconds = (daysSince1970 + 134'774) * 86'400 + hour * 3600 + minute * 60;
    return seconds * ManualLocalClock::kTicksPerSecond;
}

class FixedFTUE final : public IFTUEState {
public:
    // Tests flip this while the model holds a pointer to the object, so the next query sees the
    // change.
    bool ftue = false;
    bool IsFTUE() const override { return ftue; }
};

/// A spin model over an in-memory store and a real economy, on a manual local clock and process time.
class SpinModelTest : public ::testing::Test {
protected:
    SpinModelTest() {
        // Equal weights give every position the same chance. The fixed positions 2 and 0 make the
        // first two paid spins worth 30 and 10, which the expected amounts below rely on.
        config.prizes = {{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1}};
        config.ftueIndices = {2, 0};
        config.levelSpinProbability = 0.5f;
        economyConfig.hintPrices = {100};
        economy.economyConfig = &economyConfig;
        economy.localClock = &clock;
        model = Started();
    }

    /// The model as a run of the game starts it on the store.
    std::unique_ptr<SpinModel> Started() {
        // Nothing held in memory passes from one model to the next, so what a new one knows of
        // earlier spins comes from the store.
        auto started = std::make_unique<SpinModel>(store);
        started->spinConfig = &config;
        started->economyModel = &economy;
        started->localClock = &clock;
        started->ftueState = &ftue;
        // Reads the member at each call, so a test moves process time by assigning processSeconds.
        started->SetTimeSource([this] { return processSeconds; });
        // A fixed seed makes the random draws the same in each run, so the share checks cannot
        // fail by chance now and then.
        started->Draws() = SpinDraws(7);
        started->Initialize();
        return started;
    }
    /// One whole spin: the position chosen, then the payment at the stop.
    int Spin(bool daily) {
        const int position = model->GetPrizeIndex(daily);
        model->ClaimPrize();
        return position;
    }

    // Members are initialised in declaration order, so the store has to stay above the economy
    // that is built on it.
    PreferencesStore store = PreferencesStore::InMemory();
    ManualLocalClock clock{At(2027, 1, 3, 12)};
    double processSeconds = 0.0;
    SpinConfig config;
    EconomyConfig economyConfig;
    EconomyModel economy{store};
    FixedFTUE ftue;
    std::unique_ptr<SpinModel> model;
};

TEST(LocalDate, CalendarDatesAndTheNextMidnight) {
    struct Case {
        int64_t time;
        LocalDate date;
    };
    // The fourth number is the day of the year. 2024 is a leap year and ends on day 366, while
    // 2100 is not, so its 1 March is day 31 + 28 + 1 = 60.
    const std::vector<Case> cases = {
        {At(1601, 1, 1), {1601, 1, 1, 1}},           {At(2027, 1, 3, 23, 59), {2027, 1, 3, 3}},
        {At(2024, 2, 29, 8), {2024, 2, 29, 60}},     {At(2024, 12, 31, 1), {2024, 12, 31, 366}},
        {At(2027, 12, 31, 23), {2027, 12, 31, 365}}, {At(2100, 3, 1), {2100, 3, 1, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                     std::to_string(c.date.day));
        EXPECT_EQ(LocalDateOf(c.time), c.date);
    }
    EXPECT_EQ(NextLocalMidnight(At(2027, 1, 3, 23)), At(2027, 1, 4));
    // Exactly at midnight the next one is a full day away, not the current moment.
    EXPECT_EQ(NextLocalMidnight(At(2027, 1, 4)), At(2027, 1, 5));
    EXPECT_EQ(NextLocalMidnight(At(2024, 12, 31, 12)), At(2025, 1, 1));
}

TEST_F(SpinModelTest, TheFixedPositionsComeFirstThenDrawsByWeight) {
    EXPECT_EQ(Spin(false), 2);
    EXPECT_EQ(Spin(false), 0);
    // A weight of 0 is never drawn; the others by their share.
    config.prizes[1].weight = 0;
    // The weights are now 1, 0, 1, 1, 1 and 3, which sum to 7: position 5 is due 3/7 of the draws
    // and position 0 gets 1/7.
    config.prizes[5].weight = 3;
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[model->GetPrizeIndex(false)];
    EXPECT_EQ(drawn.count(1), 0u);
    EXPECT_NEAR(drawn[5] / 4000.0, 3.0 / 7.0, 0.04);
    EXPECT_NEAR(drawn[0] / 4000.0, 1.0 / 7.0, 0.04);
    // The 4000 positions drawn above were never claimed, so only the two whole spins count.
    EXPECT_EQ(model->PrizesCollected(), 2);
}

TEST_F(SpinModelTest, AClaimPaysThePrizeOnceAndBooksTheSpin) {
    model->GetPrizeIndex(false);
    EXPECT_TRUE(model->ClaimPrize());
    EXPECT_FALSE(model->ClaimPrize());
    // Position 2 holds 30. The double adds the same 30 once more, which makes 60 below.
    EXPECT_EQ(economy.CurrencyAmount(), 30);
    EXPECT_EQ(model->NumLevelSpins(), 1);
    EXPECT_EQ(model->PrizesCollected(), 1);
    EXPECT_TRUE(model->DoublePrize());
    EXPECT_FALSE(model->DoublePrize());
    EXPECT_EQ(economy.CurrencyAmount(), 60);
    // Nothing without a spin started.
    SpinModel fresh(store);
    // This model shares the store and the economy but has chosen no position, so neither call has
    // a prize to pay.
    fresh.economyModel = &economy;
    fresh.spinConfig = &config;
    EXPECT_FALSE(fresh.ClaimPrize());
    EXPECT_FALSE(fresh.DoublePrize());
    EXPECT_EQ(economy.CurrencyAmount(), 60);
}

TEST_F(SpinModelTest, ADoubleBeforeTheStopPaysPrizeAndDoubleInOneStepAndBooksTheDay) {
    // Past the 120 s that a new install waits, so the daily spin is open.
    processSeconds = 500;
    ASSERT_TRUE(model->IsDailySpinAvailable());
    model->GetPrizeIndex(true);
    EXPECT_TRUE(model->DoublePrize());
    // Prize and double together, 30 + 30, although ClaimPrize has not run yet.
    EXPECT_EQ(economy.CurrencyAmount(), 60);
    EXPECT_TRUE(model->IsDailySpinClaimedToday());
    // The stop pays nothing more.
    EXPECT_FALSE(model->ClaimPrize());
    EXPECT_EQ(economy.CurrencyAmount(), 60);
    // The claim is stored as day of the year and year: 3 January 2027 is day 3.
    EXPECT_EQ(store.GetInt(SpinModel::kDailySpinClaimDayKey, -1), 3);
    EXPECT_EQ(store.GetInt(SpinModel::kDailySpinClaimYearKey, -1), 2027);
    // Prize and double count as one collected prize.
    EXPECT_EQ(model->PrizesCollected(), 1);
}

TEST_F(SpinModelTest, TheDailySpinOncePerLocalDayFirstAfterTheNewInstallsWait) {
    // A new install waits firstDailySpinDelay of its first run.
    EXPECT_FALSE(model->IsDailySpinAvailable());
    EXPECT_FLOAT_EQ(model->TimeToNextDailySpin(), 120.0f);
    processSeconds = 119.5;
    EXPECT_FALSE(model->IsDailySpinAvailable());
    processSeconds = 120;
    EXPECT_TRUE(model->IsDailySpinAvailable());

    // Taken at 23:00: offered again at the next local midnight.
    clock.Set(At(2027, 1, 3, 23));
    Spin(true);
    EXPECT_FALSE(model->IsDailySpinAvailable());
    EXPECT_FLOAT_EQ(model->TimeToNextDailySpin(), 3600.0f);
    // A second daily spin the same day pays nothing.
    model->GetPrizeIndex(true);
    EXPECT_FALSE(model->ClaimPrize());
    EXPECT_EQ(economy.CurrencyAmount(), 30);
    clock.Set(At(2027, 1, 4, 0, 0));
    EXPECT_TRUE(model->IsDailySpinAvailable());

    // A later run offers it at once when not taken today.
    processSeconds = 0;
    model = Started();
    EXPECT_TRUE(model->IsDailySpinAvailable());
    Spin(true);
    model = Started();
    EXPECT_FALSE(model->IsDailySpinAvailable());
    // The same date a year later is another day.
    clock.Set(At(2028, 1, 4, 9));
    EXPECT_TRUE(model->IsDailySpinAvailable());
}

TEST_F(SpinModelTest, ADayKeyWithoutItsYearCountsOnlyOnThatDayOfTheCurrentYear) {
    processSeconds = 500;
    // Written behind the running model, which must therefore look at the store when asked and not
    // only at its start.
    store.SetInt(SpinModel::kDailySpinClaimDayKey, 3);
    EXPECT_TRUE(model->IsDailySpinClaimedToday());
    EXPECT_FALSE(model->IsDailySpinAvailable());
    clock.Set(At(2027, 1, 4, 9));
    EXPECT_TRUE(model->IsDailySpinAvailable());
    // Day 3 now belongs to 2026, so the same day number in 2027 no longer counts as claimed.
    store.SetInt(SpinModel::kDailySpinClaimYearKey, 2026);
    clock.Set(At(2027, 1, 3, 9));
    EXPECT_TRUE(model->IsDailySpinAvailable());
}

TEST_F(SpinModelTest, TheLevelSpinIsDrawnAnewAndNeverOfferedInTheTutorial) {
    int offered = 0;
    // Each call draws again, and a true adds 1 to the count, so about 1000 of 2000 are expected.
    for (int i = 0; i < 2000; ++i) offered += model->IsLevelSpinAvailable();
    EXPECT_NEAR(offered / 2000.0, 0.5, 0.05);
    ftue.ftue = true;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(model->IsLevelSpinAvailable());
    ftue.ftue = false;
    config.levelSpinProbability = 0;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(model->IsLevelSpinAvailable());
    EXPECT_TRUE(model->IsLevelSpinFree());
}

TEST_F(SpinModelTest, AConfigThatCannotWorkIsReportedOnceAndOffersNoSpin) {
    struct Case {
        const char* name;
        void (*spoil)(SpinConfig&);
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"position outside",
         [](SpinConfig& c) {
             c.ftueIndices = {0, 6};
         },
         "ftueIndices[1] is 6"},
        {"weights sum to 0",
         [](SpinConfig& c) {
             for (auto& p : c.prizes) p.weight = 0;
         },
         "sum to 0"},
        {"five prizes", [](SpinConfig& c) { c.prizes.pop_back(); }, "holds 5 prizes"},
        {"negative prize", [](SpinConfig& c) { c.prizes[3].prize = -5; }, "prizes[3].prize is -5"},
        {"probability", [](SpinConfig& c) { c.levelSpinProbability = 1.5f; }, "levelSpinProbability"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinConfig spoilt;
        // Works on a copy made through JSON, so one case's damage does not reach the next.
        spoilt.ReadJson(config.WriteJson());
        c.spoil(spoilt);
        ScopedLogCapture log;
        model->spinConfig = &spoilt;
        model->Initialize();
        // Well past the first wait, so a refused daily spin can only come from the configuration.
        processSeconds = 1000;
        EXPECT_FALSE(model->IsDailySpinAvailable());
        EXPECT_FALSE(model->IsLevelSpinAvailable());
        // Position 0 is the fallback here and starts no spin, which is why the two payments after
        // it are refused.
        EXPECT_EQ(model->GetPrizeIndex(false), 0);
        EXPECT_FALSE(model->ClaimPrize());
        EXPECT_FALSE(model->DoublePrize());
        int reports = 0;
        for (const LogEntry& entry : log.Entries())
            if (entry.message.find("[Spin] SpinConfig cannot be used") != std::string::npos) {
                ++reports;
                EXPECT_NE(entry.message.find(c.reported), std::string::npos) << entry.message;
            }
        // Counted after all the queries, so they must not report the problem again.
        EXPECT_EQ(reports, 1);
    }
    EXPECT_EQ(economy.CurrencyAmount(), 0);
    EXPECT_EQ(model->PrizesCollected(), 0);
}

}  // namespace
}  // namespace vora
