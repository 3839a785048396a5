/*
 * Checks the waits between repeated attempts: they double from a first delay, are spread by up to
 * a fifth either way and stay under a ceiling. NextDelay both counts a failure and returns the
 * wait for it, so the expected range follows from the number of calls since construction or Reset.
 * A wait requested by the server can lengthen a single result without disturbing that count.
 */
#include "framework/net/retry_backoff.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vora {
namespace {

// The unspread wait after `failures` failures for a first delay `first`.
double Base(double first, int failures) {
    // The exponent starts at 0, so the first failure waits first itself; with a first delay of 1 s
    // the fourth gives 1 * 2^3 = 8 s.
    return std::min(first * std::pow(2.0, failures - 1), RetryBackoff::kMaxDelaySeconds);
}

TEST(RetryBackoffTest, DoublesFromTheFirstDelayUpToFiveMinutesWithinTheSpread) {
    for (const double first : {1.0, 10.0}) {
        RetryBackoff backoff(first, 7);
        for (int failure = 1; failure <= 14; ++failure) {
            const double delay = backoff.NextDelay();
            const double base = Base(first, failure);
            EXPECT_GE(delay, base * 0.8) << "first " << first << ", failure " << failure;
            // At the ceiling the spread can only reach downwards, so the upper bound is the
            // ceiling itself while the lower one is 0.8 of it.
            EXPECT_LE(delay, std::min(base * 1.2, RetryBackoff::kMaxDelaySeconds))
                << "first " << first << ", failure " << failure;
        }
        EXPECT_EQ(backoff.Failures(), 14);
    }
}

TEST(RetryBackoffTest, ResetStartsAgainFromTheFirstDelay) {
    RetryBackoff backoff(1.0, 3);
    for (int i = 0; i < 6; ++i) backoff.NextDelay();
    // The seventh wait has a base of 1 * 2^6 = 64 s, at least 51.2 s after the spread, so it lies
    // well above 40 before Reset takes the growth back.
    EXPECT_GT(backoff.NextDelay(), 40.0);
    backoff.Reset();
    EXPECT_EQ(backoff.Failures(), 0);
    const double delay = backoff.NextDelay();
    EXPECT_GE(delay, 0.8);
    EXPECT_LE(delay, 1.2);
}

TEST(RetryBackoffTest, TheSpreadVariesAndRepeatsForOneSeed) {
    RetryBackoff a(10.0, 42), b(10.0, 42), c(10.0, 43);
    std::vector<double> fromA, fromB, fromC;
    for (int i = 0; i < 20; ++i) {
        fromA.push_back(a.NextDelay());
        fromB.push_back(b.NextDelay());
        fromC.push_back(c.NextDelay());
        // Resetting after each draw keeps the base at 10 s, so the values differ by their spread
        // alone. Reset must not restart the random sequence, or all twenty values would be equal.
        a.Reset();
        b.Reset();
        c.Reset();
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    // Twenty first delays spread over most of 8..12 s, on both sides of 10 s.
    EXPECT_LT(*std::min_element(fromA.begin(), fromA.end()), 9.5);
    EXPECT_GT(*std::max_element(fromA.begin(), fromA.end()), 10.5);
}

TEST(RetryBackoffTest, EntropySeededBackoffsDiffer) {
    RetryBackoff a(10.0), b(10.0);
    std::vector<double> fromA, fromB;
    for (int i = 0; i < 4; ++i) {
        fromA.push_back(a.NextDelay());
        fromB.push_back(b.NextDelay());
    }
    // Both lists have the same bases, so only the spread of the unseeded objects can tell them
    // apart.
    EXPECT_NE(fromA, fromB);
}

TEST(RetryBackoffTest, RetryAfterLengthensTheNextWaitOnly) {
    struct Case {
        std::optional<double> retryAfter;
        double atLeast;
        double atMost;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 0.8, 1.2},  {0.0, 0.8, 1.2},  // no longer than the back-off
        {-5.0, 0.8, 1.2},                            // ignored
        {0.5, 0.8, 1.2},                             // shorter than the back-off: the back-off holds
        {120.0, 120.0, 120.0},                       // honoured exactly
        {86400.0, 3600.0, 3600.0},                   // capped at an hour
    };
    for (const Case& c : cases) {
        RetryBackoff backoff(1.0, 11);
        // A new back-off for each case puts the ordinary wait at 0.8 to 1.2 s. The longer of that
        // and the requested time wins.
        const double delay = backoff.NextDelay(c.retryAfter);
        EXPECT_GE(delay, c.atLeast) << (c.retryAfter ? *c.retryAfter : -1);
        EXPECT_LE(delay, c.atMost) << (c.retryAfter ? *c.retryAfter : -1);
        // The failure still counts: the wait after it has doubled, whatever the header said.
        const double next = backoff.NextDelay();
        // The second failure has a base of 2 s, which gives 2 * 0.8 and 2 * 1.2 as bounds.
        EXPECT_GE(next, 1.6);
        EXPECT_LE(next, 2.4);
    }
}

TEST(RetryBackoffTest, ParsesRetryAfterSecondsAndIgnoresAnythingElse) {
    struct Case {
        std::string text;
        std::optional<double> seconds;
    };
    // Blanks around the number are dropped and the rest must be digits alone, so signs, fractions,
    // trailing letters and the date form give nullopt.
    const std::vector<Case> cases = {
        {"120", 120.0},
        {" 7\t", 7.0},
        {"0", 0.0},
        {"99999999999", 99999999999.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-3", std::nullopt},
        {"1.5", std::nullopt},
        {"+4", std::nullopt},
        {"12abc", std::nullopt},
        {"Wed, 21 Oct 2026 07:28:00 GMT", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RetryBackoff::ParseRetryAfter(c.text), c.seconds) << "'" << c.text << "'";
    // A number of 400 digits is still a number of seconds: it waits the longest honoured time.
    RetryBackoff backoff(1.0, 1);
    // Such a number is beyond the range of a double, so the cap must hold for an overflowing value
    // too.
    EXPECT_EQ(backoff.NextDelay(RetryBackoff::ParseRetryAfter(std::string(400, '9'))),
              RetryBackoff::kMaxRetryAfterSeconds);
}

TEST(RetryBackoffTest, LongOutagesStayAtTheCeiling) {
    RetryBackoff backoff(1.0, 5);
    double last = 0.0;
    // A plain power of two leaves the range of a double after about a thousand doublings, so this
    // many failures would expose a wait that turns infinite.
    for (int i = 0; i < 100000; ++i) last = backoff.NextDelay();
    EXPECT_GE(last, RetryBackoff::kMaxDelaySeconds * 0.8);
    EXPECT_LE(last, RetryBackoff::kMaxDelaySeconds);
}

}  // namespace
}  // namespace vora
