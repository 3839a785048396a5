// The shop's countdown text: hours only when there are any, minutes always, a space after each part,
// and a fraction of a second counted as a whole one.
#include "economy/marketplace/remaining_time_parser.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace vora {
namespace {

TEST(RemainingTimeParser, WritesHoursMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {3725.0f, "1h 2m 5s "},     {5.0f, "0m 5s "},
        {0.2f, "0m 1s "},  // rounded up: a wait never reads 0 before it ends
        {59.5f, "1m 0s "},          {3600.0f, "1h 0m 0s "},
        {86399.0f, "23h 59m 59s "}, {0.0f, "0m 0s "},
        {-3.0f, "0m 0s "},          {std::numeric_limits<float>::quiet_NaN(), "0m 0s "},
    };
    for (const Case& c : cases) EXPECT_EQ(RemainingTimeParser::Parse(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace vora
