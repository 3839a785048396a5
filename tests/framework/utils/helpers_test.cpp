/*
 * Checks small independent helpers: value pairs, text conversions, cloning, colours and a list
 * type that can be stored as JSON. The tests share no state, and most compare a handful of inputs
 * with literal results, including the inputs each helper refuses or answers with a placeholder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/json.hpp"
#include "framework/utils/collections_extensions.hpp"
#include "framework/utils/color_extensions.hpp"
#include "framework/utils/game_name.hpp"
#include "framework/utils/reorderable_array.hpp"
#include "framework/utils/roman_numbers.hpp"
#include "framework/utils/store_url.hpp"
#include "framework/utils/tuple.hpp"

namespace vora {
namespace {

TEST(TupleTest, ComparesByValueAndPrintsBothParts) {
    using Level = Tuple<int, int>;
    EXPECT_EQ(Level(2, 3), Level(2, 3));
    EXPECT_TRUE(Level(2, 3).Equals(Level(2, 3)));
    EXPECT_NE(Level(2, 3), Level(3, 2));
    EXPECT_EQ(Level(2, 3).ToString(), "(2, 3)");
    EXPECT_EQ((Tuple<std::string, double>("a", 0.5).ToString()), "(a, 0.5)");

    std::optional<Level> none;
    // Two empty optionals are equal, and an empty one differs from a pair of zeros.
    EXPECT_EQ(none, std::optional<Level>{});
    EXPECT_NE(none, std::optional<Level>(Level(0, 0)));
}

TEST(RomanNumbersTest, CoversOneToTenAndMarksTheRest) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "I"}, {4, "IV"}, {9, "IX"}, {10, "X"},
                                                            {0, "?"}, {11, "?"}, {-3, "?"}, {8, "VIII"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(RomanNumbers::ArabicToRoman(value), text) << value;
}

TEST(GameNameTest, TakesTheLastPartOfTheIdentifier) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"com.studio.colours", "colours"}, {"single", "single"}, {"com.studio.", "Unknown"}, {"", "Unknown"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(GameName::FromBundleID(id), name) << id;
    EXPECT_EQ(StoreURL::GetStoreURL("com.studio.colours"), "market://details?id=com.studio.colours");
}

struct Layer {
    std::vector<int> sides;
    int clones = 0;
    // Counts up in the copy, so the test can tell a call to this method from a plain copy, which
    // would keep 0.
    Layer DeepClone() const { return Layer{sides, clones + 1}; }
};

TEST(CollectionsExtensionsTest, DeepCloneClonesEachElementInOrder) {
    const std::vector<Layer> layers = {{{1}}, {{2, 3}}};
    const std::vector<Layer> clone = CollectionsExtensions::DeepClone(layers);
    ASSERT_EQ(clone.size(), 2u);
    EXPECT_EQ(clone[1].sides, (std::vector<int>{2, 3}));
    EXPECT_EQ(clone[0].clones, 1);
    // An empty optional stays empty instead of becoming an empty list.
    EXPECT_FALSE(CollectionsExtensions::DeepClone(std::optional<std::vector<Layer>>{}).has_value());
}

TEST(ColorExtensionsTest, WithAlphaKeepsTheColour) {
    struct Rgba {
        float r, g, b, a;
    };
    const Rgba c = ColorExtensions::WithAlpha(Rgba{0.1f, 0.2f, 0.3f, 1.0f}, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(ReorderableArrayTest, ListOperations) {
    ReorderableArray<int> list({1, 2, 3});
    list.Add(4);
    list.Insert(0, 0);
    EXPECT_EQ(list.ToArray(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Removes by value, leaving 0, 1, 3, 4; RemoveAt below works by position and leaves 1, 3, 4,
    // which puts 3 at index 1.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(9));
    list.RemoveAt(0);
    EXPECT_EQ(list.IndexOf(3), 1);
    EXPECT_EQ(list.IndexOf(7), -1);
    EXPECT_TRUE(list.Contains(4));
    EXPECT_EQ(list.Count(), 3u);

    std::vector<int> target = {9};
    // Starting at the target's size is allowed, and the target grows from one element to four.
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{9, 1, 3, 4}));

    ReorderableArray<int> clone = list.Clone();
    // Writing to the clone must not show in the original, so the two cannot share storage.
    clone[0] = 5;
    EXPECT_EQ(list[0], 1);
    clone.CopyFrom(std::vector<int>{7, 8});
    EXPECT_EQ(clone.ToArray(), (std::vector<int>{7, 8}));
    clone.Clear();
    EXPECT_EQ(clone.Count(), 0u);
    EXPECT_FALSE(list.IsReadOnly());
}

TEST(ReorderableArrayTest, RefusesIndicesOutOfRange) {
    ReorderableArray<int> list({1});
    EXPECT_THROW(list.Insert(3, 0), ArgumentError);
    // Index 1 equals the count, the first position that holds no element.
    EXPECT_THROW(list.RemoveAt(1), ArgumentError);
    EXPECT_THROW(list[1], std::out_of_range);
    std::vector<int> small;
    // Start 1 lies beyond the end of an empty target; copying would leave a gap.
    EXPECT_THROW(list.CopyTo(small, 1), ArgumentError);
}

TEST(ReorderableArrayTest, RoundTripsThroughJson) {
    const ReorderableArray<std::string> list({"a", "b"});
    const Json j = ToJson(list);
    EXPECT_EQ(j.dump(), R"({"array":["a","b"]})");
    EXPECT_EQ(FromJson<ReorderableArray<std::string>>(j), list);
    // The list is stored as an object with an "array" member, so a bare JSON array is rejected.
    EXPECT_THROW(FromJson<ReorderableArray<std::string>>(Json::parse("[1]")), Json::exception);
}

}  // namespace
}  // namespace vora
