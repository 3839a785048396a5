/*
 * Checks the conversion of Unix time and a zone offset into ticks of 100 nanoseconds since 1601,
 * and that the current time is plausible.
 */
#include "engine/platform/system_local_clock.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

TEST(SystemLocalClockTest, FileTimeCountsTicksFrom1601OnTheLocalWallClock) {
    EXPECT_EQ(SystemLocalClock::ToLocalFileTime(0, 0, 0), 116'444'736'000'000'000);
    // One second plus the offset of 3600 makes 3601 seconds of 10,000,000 ticks each; the 5 is
    // already in ticks.
    EXPECT_EQ(SystemLocalClock::ToLocalFileTime(1, 5, 3600),
              116'444'736'000'000'000 + 3601 * 10'000'000LL + 5);
    // Later than 2020-01-01 and earlier than 2200-01-01, whatever the zone.
    const int64_t now = SystemLocalClock().NowFileTime();
    EXPECT_GT(now, 132'223'104'000'000'000);
    EXPECT_LT(now, 189'027'936'000'000'000);
}

}  // namespace
}  // namespace vora
