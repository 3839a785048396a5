/*
 * Checks the typed preference wrappers against a store: what each reads for a missing key, what
 * kind of value it writes, and how it treats stored data it did not write itself. The fixture
 * gives every test a fresh in-memory store, and wrappers and direct store calls work on the same
 * keys, so one side verifies the other. The restart test alone opens a store on disk, since it has
 * to close and reopen it.
 */
#include "framework/persistence/custom_pp.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "framework/persistence/bool_pp.hpp"
#include "framework/persistence/float_pp.hpp"
#include "framework/persistence/int_pp.hpp"
#include "framework/persistence/long_pp.hpp"
#include "framework/persistence/string_pp.hpp"

namespace vora {
namespace {

class CustomPPTest : public ::testing::Test {
protected:
    PreferencesStore store = PreferencesStore::InMemory();
};

TEST_F(CustomPPTest, NeverWrittenKeysReadAsDefaultsWithoutWriting) {
    EXPECT_FALSE(BoolPP(store, "b").Value());
    EXPECT_TRUE(BoolPP(store, "b", true).Value());
    EXPECT_EQ(IntPP(store, "i").Value(), 0);
    EXPECT_EQ(IntPP(store, "i", -1).Value(), -1);
    EXPECT_EQ(FloatPP(store, "f").Value(), 0.0f);
    EXPECT_EQ(FloatPP(store, "f", 2.5f).Value(), 2.5f);
    EXPECT_EQ(LongPP(store, "l").Value(), 0);
    EXPECT_EQ(LongPP(store, "l", int64_t{1} << 40).Value(), int64_t{1} << 40);
    EXPECT_EQ(StringPP(store, "s").Value(), "");
    EXPECT_EQ(StringPP(store, "s", "tr").Value(), "tr");
    // Reading nine or so defaults must leave no key behind, otherwise a later change of a default
    // would not reach existing players.
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(CustomPPTest, EachWrapperWritesItsOwnStoredKindAtOnce) {
    BoolPP flag(store, "Economy.IsNew", true);
    IntPP count(store, "Rater.TryCount");
    FloatPP volume(store, "Volume");
    LongPP stamp(store, "Economy.RewardedCurrencyTimestamp");
    StringPP country(store, "Geo.country", "");

    flag.SetValue(false);
    count.SetValue(-7);
    volume.SetValue(0.75f);
    stamp.SetValue(-42);
    country.SetValue("TR");

    EXPECT_EQ(store.TypeOf("Economy.IsNew"), PreferenceType::Int);
    // The fallback of 9 proves that a 0 was really stored: a missing key would give 9.
    EXPECT_EQ(store.GetInt("Economy.IsNew", 9), 0);
    EXPECT_EQ(store.TypeOf("Rater.TryCount"), PreferenceType::Int);
    EXPECT_EQ(store.GetInt("Rater.TryCount"), -7);
    EXPECT_EQ(store.TypeOf("Volume"), PreferenceType::Float);
    EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(store.TypeOf("Economy.RewardedCurrencyTimestamp"), PreferenceType::String);
    // The 64-bit value is kept as decimal text, not as a number.
    EXPECT_EQ(store.GetString("Economy.RewardedCurrencyTimestamp"), "-42");
    EXPECT_EQ(store.GetString("Geo.country"), "TR");

    EXPECT_FALSE(flag);
    EXPECT_EQ(static_cast<int>(count), -7);
    EXPECT_EQ(static_cast<float>(volume), 0.75f);
    EXPECT_EQ(static_cast<int64_t>(stamp), -42);
    EXPECT_EQ(static_cast<std::string>(country), "TR");
}

TEST_F(CustomPPTest, BoolReadsStoredIntegersAboveZeroAsTrue) {
    BoolPP flag(store, "Spin.IsNew", true);
    flag.SetValue(true);
    EXPECT_EQ(store.GetInt("Spin.IsNew"), 1);
    const struct {
        int64_t stored;
        bool expected;
    } cases[] = {{0, false}, {1, true}, {5, true}, {-1, false}};
    for (const auto& c : cases) {
        store.SetInt("Spin.IsNew", c.stored);
        EXPECT_EQ(flag.Value(), c.expected) << c.stored;
    }
}

TEST_F(CustomPPTest, LongBeyondThirtyTwoBitsSurvivesARestartExactly) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "vora_long_pp_restart";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const int64_t values[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                              (int64_t{1} << 53) + 1};
    {
        // The inner scope destroys this store before the file is opened again, so the values must
        // come from disk.
        PreferencesStore file(dir / "preferences.db");
        for (int i = 0; i < 3; ++i) LongPP(file, "l" + std::to_string(i)).SetValue(values[i]);
    }
    PreferencesStore reopened(dir / "preferences.db");
    ASSERT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetString("l2"), "9007199254740993");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LongPP(reopened, "l" + std::to_string(i)).Value(), values[i]);
    std::filesystem::remove_all(dir);
}

TEST_F(CustomPPTest, LongTextThatIsNotADecimalNumberLogsAndReadsAsDefault) {
    LongPP stamp(store, "Economy.RewardedCurrencyTimestamp", 11);
    // The last text has only digits but exceeds the int64_t maximum of 9223372036854775807, so
    // overflow counts as unreadable too.
    for (const char* text : {"", "12a", " 5", "+5", "1e3", "0x10", "-", "99999999999999999999"}) {
        store.SetString("Economy.RewardedCurrencyTimestamp", text);
        // A new capture for each text keeps earlier errors out, so entry 0 belongs to this read.
        ScopedLogCapture log;
        EXPECT_EQ(stamp.Value(), 11) << text;
        EXPECT_TRUE(log.Contains("'Economy.RewardedCurrencyTimestamp'")) << text;
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        // Reading never writes: the stored text is left for whoever can make sense of it.
        EXPECT_EQ(store.GetString("Economy.RewardedCurrencyTimestamp"), text);
    }
}

}  // namespace
}  // namespace vora
