// The puzzle of the day: calendar arithmetic, the date format, and a level that depends on the date
// alone (never on the generator's earlier draws) and is the seed search's level of that date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "generation/daily_level.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/seed_search.hpp"
#include "puzzle/level_factory.hpp"

namespace vora {
namespace {

TEST(DailyLevel, DatesCountDaysFrom1970BothWays) {
    struct Case {
        DailyDate date;
        int64_t days;
    };
    const std::vector<Case> cases = {
        {{1970, 1, 1}, 0},      {{1970, 12, 31}, 364}, {{2000, 2, 29}, 11016},    {{2000, 3, 1}, 11017},
        {{2027, 1, 15}, 20833}, {{2100, 3, 1}, 47541}, {{9999, 12, 31}, 2932896},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToIso());
        EXPECT_EQ(c.date.DaysSince1970(), c.days);
        EXPECT_EQ(DailyDate::FromDaysSince1970(c.days), c.date);
    }
}

TEST(DailyLevel, OnlyRealDatesAsYyyyMmDdParse) {
    ASSERT_TRUE(ParseIsoDate("2027-01-15"));
    EXPECT_EQ(*ParseIsoDate("2027-01-15"), (DailyDate{2027, 1, 15}));
    EXPECT_EQ(*ParseIsoDate("2024-02-29"), (DailyDate{2024, 2, 29}));
    for (const char* bad :
         {"", "2027-1-15", "2027-01-15x", "2027/01/15", "2027-02-29", "2100-02-29", "2027-13-01",
          "2027-00-10", "2027-04-31", "1969-12-31", "+027-01-15", "2027-01-1 "})
        EXPECT_FALSE(ParseIsoDate(bad)) << bad;
}

class DailyLevelGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        auto& generator = wrapper_.levelGenerator();
        generator.parameters = wrapper_.GetParameters(kDailyParametersID);
        ASSERT_EQ(generator.parameters.id, kDailyParametersID);
        generator.InitializeValidators();
    }
    std::string RecordOf(const DailyDate& date) {
        auto daily = GenerateDailyLevel(wrapper_.levelGenerator(), date);
        if (!daily || !daily->level) return "";
        return ToJson(LevelFactory::SerializeLevelModel(*daily->level)).dump();
    }
    LevelGeneratorWrapper wrapper_{LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params")};
};

TEST_F(DailyLevelGeneration, TheDateAloneNamesTheLevel) {
    const DailyDate day{2027, 1, 15};
    const std::string first = RecordOf(day);
    ASSERT_FALSE(first.empty());
    // Draws made in between (another level, other draws of the pinned generator) change nothing.
    EXPECT_FALSE(RecordOf({2027, 1, 16}).empty());
    Random::InitState(12345);
    for (int i = 0; i < 17; ++i) Random::Range(0, 100);
    EXPECT_EQ(RecordOf(day), first);
    EXPECT_NE(RecordOf({2027, 1, 16}), first);
}

TEST_F(DailyLevelGeneration, TheLevelIsTheSeedSearchsLevelOfTheDatesNumber) {
    const DailyDate day{2027, 1, 15};
    const auto daily = GenerateDailyLevel(wrapper_.levelGenerator(), day);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->parametersID, kDailyParametersID);
    EXPECT_GE(daily->levelNumber, day.DaysSince1970());
    EXPECT_LT(daily->levelNumber, day.DaysSince1970() + kDailyBlocks);
    SeedSearch search(wrapper_.levelGenerator(), daily->levelNumber);
    ASSERT_EQ(search.Run(), SeedSearch::Status::Found);
    EXPECT_EQ(search.seed(), daily->seed);
    // Regenerated from its seed as a baked level is, it is the same level.
    const auto again = LevelGeneratorWrapper::GeneratePrebakedLevel(daily->seed, kDailyParametersID);
    ASSERT_TRUE(again);
    EXPECT_EQ(ToJson(LevelFactory::SerializeLevelModel(*again)),
              ToJson(LevelFactory::SerializeLevelModel(*daily->level)));
}

}  // namespace
}  // namespace vora
