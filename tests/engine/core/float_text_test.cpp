// The browser build writes floats without to_chars: its text must be to_chars' text, digit for digit.
#include "engine/core/float_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace vora {
namespace {

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// float. It adds no terminating null, so the string ends at result.ptr.
std::string ToChars(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

TEST(FloatText, DigitsGiveToCharsText) {
    for (float value : {0.0f, -0.0f, 1.0f, 0.1f, -2.5f, 100000.0f, 123456.0f, 0.0001f, 1e20f, 1e-7f, 3.14159f,
                        16777216.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                        std::numeric_limits<float>::denorm_min()}) {
        EXPECT_EQ(ShortestFloatTextByDigits(value), ToChars(value)) << ToChars(value);
    }
    // A spread of bit patterns over every exponent.
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x00012345u) {
        float value;
        // Copying the bytes turns the bit pattern into a float without breaking the aliasing
        // rules. The loop stops below 0x7f800000, the pattern of infinity, so value is finite. One
        // exponent spans 0x800000 patterns, which gives about 112 samples for each.
        std::memcpy(&value, &bits, sizeof value);
        ASSERT_EQ(ShortestFloatTextByDigits(value), ToChars(value)) << ToChars(value);
        // The loop leaves the sign bit clear, so negative numbers are reached by negating.
        ASSERT_EQ(ShortestFloatTextByDigits(-value), ToChars(-value)) << ToChars(-value);
    }
    EXPECT_EQ(ShortestFloatText(0.25f), "0.25");
}

TEST(FloatText, NotNumbersHaveNames) {
    EXPECT_EQ(ShortestFloatTextByDigits(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(ShortestFloatTextByDigits(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(ShortestFloatTextByDigits(-std::numeric_limits<float>::infinity()), "-inf");
}

}  // namespace
}  // namespace vora
