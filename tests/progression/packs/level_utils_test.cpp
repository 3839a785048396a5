/*
 * Checks that zero-based pack and level indexes are each raised by one: (2, 9) reads "3-10".
 */
#include "progression/packs/level_utils.hpp"

#include <gtest/gtest.h>

namespace vora {
namespace {

TEST(LevelUtilsTest, NamesAreOneBasedPackDashLevel) {
    EXPECT_EQ(LevelUtils::GetLevelName(0, 0), "1-1");
    EXPECT_EQ(LevelUtils::GetLevelName(0, 4), "1-5");
    EXPECT_EQ(LevelUtils::GetLevelName(Tuple<int, int>(2, 9)), "3-10");
}

}  // namespace
}  // namespace vora
