// The haptic drivers by name, the recording null driver, and the SDL driver without a device.
#include "engine/haptics/haptics_driver.hpp"

#include <gtest/gtest.h>

#include "engine/haptics/null_haptics_driver.hpp"
#include "engine/haptics/sdl_haptics_driver.hpp"

namespace vora {
namespace {

TEST(HapticsDrivers, NamesTheSdlDriverFirstAndRefusesUnknownNames) {
    // The order is part of the check, and the error text below lists the names in the same order.
    EXPECT_EQ(HapticsDrivers().Names(), (std::vector<std::string>{"sdl", "null"}));
    EXPECT_EQ(HapticsDrivers().Create("")->Name(), "sdl");
    EXPECT_EQ(HapticsDrivers().Create("null")->Name(), "null");
    try {
        HapticsDrivers().Create("buzz");
        // Reached when Create does not throw. The try block is used instead of EXPECT_THROW so
        // that the message can be compared as well.
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "[Haptics] Unknown haptics driver 'buzz' (known: sdl, null)");
    }
}

TEST(NullHapticsDriver, RecordsEveryTypeItIsAskedForUpToItsLimit) {
    NullHapticsDriver driver;
    driver.Open();
    // Play reports false because nothing is felt, yet the request is recorded, and so is None.
    EXPECT_FALSE(driver.Play(HapticType::Warning));
    driver.Play(HapticType::None);
    EXPECT_EQ(driver.Played(), (std::deque<HapticType>{HapticType::Warning, HapticType::None}));
    // Two entries are already stored, so this asks for two more than the limit. The two oldest
    // drop out, which leaves Selection at the front.
    for (std::size_t i = 0; i < NullHapticsDriver::kPlayedKept; ++i) driver.Play(HapticType::Selection);
    EXPECT_EQ(driver.Played().size(), NullHapticsDriver::kPlayedKept);
    EXPECT_EQ(driver.Played().front(), HapticType::Selection);
}

TEST(HapticType, EveryTypeHasItsNameAndAPulseExceptNone) {
    // The valid values run from 0 to 7; the checks after the loop take the neighbours 8 and -1.
    for (int value = 0; value < 8; ++value) {
        const auto type = static_cast<HapticType>(value);
        SCOPED_TRACE(std::string(HapticTypeName(type)));
        EXPECT_TRUE(IsHapticType(value));
        EXPECT_NE(HapticTypeName(type), "Unknown");
        const HapticPulse pulse = PulseOf(type);
        if (type == HapticType::None) {
            EXPECT_EQ(pulse.milliseconds, 0);
        } else {
            EXPECT_GT(pulse.milliseconds, 0);
            EXPECT_GT(pulse.strength, 0.0f);
            EXPECT_LE(pulse.strength, 1.0f);
        }
    }
    EXPECT_FALSE(IsHapticType(8));
    EXPECT_FALSE(IsHapticType(-1));
    EXPECT_EQ(HapticTypeName(static_cast<HapticType>(8)), "Unknown");
}

// Test machines have no rumble device: the driver opens and plays nothing, whatever it is asked.
TEST(SdlHapticsDriver, WithoutADevicePlaysNothingAndClosesCleanly) {
    SdlHapticsDriver driver;
    // Playing before Open is allowed and reports false.
    EXPECT_FALSE(driver.Play(HapticType::HeavyImpact)) << "not open";
    driver.Open();
    // With a real device the calls below could succeed, so the test is skipped there.
    if (driver.HasDevice()) GTEST_SKIP() << "a rumble device is plugged in";
    EXPECT_FALSE(driver.Play(HapticType::HeavyImpact));
    EXPECT_FALSE(driver.Play(HapticType::None));
    // Closing twice must be harmless.
    driver.Close();
    driver.Close();
}

}  // namespace
}  // namespace vora
