// IntCounter and RomanInt: the two counter texts.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/utils/int_counter.hpp"
#include "ui/utils/roman_int.hpp"

namespace vora {
namespace {

// One row of the table: value1 is the count, value2 the total. The count text is "value1/value2",
// and textWhenFull replaces it once value1 reaches value2, unless textWhenFull is empty.
struct CounterCase {
    const char* name;
    int value1;
    int value2;
    std::string textWhenFull;
    std::string expected;
};

class IntCounterTest : public testing::SceneTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(IntCounterTest, WritesTheCountOrTheFullText) {
    const CounterCase& c = GetParam();
    SceneObject& object = Make("Counter");
    UiText& text = object.AddComponent<UiText>();
    IntCounter& counter = object.AddComponent<IntCounter>();
    // Set before both setters, because the text is read right after them with no frame in between,
    // so it has to be known when they write.
    counter.textWhenFull = c.textWhenFull;
    counter.SetValue2(c.value2);
    counter.SetValue1(c.value1);
    EXPECT_EQ(text.text, c.expected);
}

// The rows sit around the switch: 4 of 5 gives "4/5", while 5 of 5 and 7 of 5 both give "100%".
// With an empty full text, 5 of 5 falls back to "5/5".
INSTANTIATE_TEST_SUITE_P(Counter, IntCounterTest,
                         ::testing::Values(CounterCase{"FullShowsTheFullText", 5, 5, "100%", "100%"},
                                           CounterCase{"NotFullShowsTheCount", 4, 5, "100%", "4/5"},
                                           CounterCase{"OverFullShowsTheFullText", 7, 5, "100%", "100%"},
                                           CounterCase{"FullWithoutAFullTextShowsTheCount", 5, 5, "", "5/5"},
                                           CounterCase{"NoneOfNone", 0, 0, "", "0/0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RomanIntTest, WritesTheNumeralOrAQuestionMark) {
    ManualClock clock;
    Engine engine(clock);
    SceneObject& object = engine.Scenes().CreateObject("Roman");
    UiText& text = object.AddComponent<UiText>();
    RomanInt& roman = object.AddComponent<RomanInt>();
    // One component takes every value in turn, so each call must replace the earlier text. 0 and
    // 11 lie just outside the numerals 1 to 10.
    for (const auto& [value, expected] :
         {std::pair{1, "I"}, {4, "IV"}, {9, "IX"}, {10, "X"}, {0, "?"}, {11, "?"}}) {
        roman.SetValue(value);
        EXPECT_EQ(text.text, expected) << value;
        // The number is kept as given even when the text is "?".
        EXPECT_EQ(roman.Value(), value);
    }
}

}  // namespace
}  // namespace vora
