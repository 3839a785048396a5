/*
 * Loads a config from JSON, applies later JSON to it, and checks what changed and how often
 * OnChanged was raised. The fixture reads and finishes loading first and listens afterwards, so
 * its counter holds only changes made by ApplyJson. Bad input must be all or nothing: an
 * ArgumentError, the same JSON written out as before, and no signal.
 */
#include "services/config/abstract_config.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "services/config/test_configs.hpp"

namespace vora {
namespace {

using testing::ColorsTestConfig;
using testing::SpinTestConfig;

class AbstractConfigTest : public ::testing::Test {
protected:
    AbstractConfigTest() {
        config.ReadJson(
            Json::parse(R"({"isRemote": true, "price": 70, "slots": [{"name": "a", "weight": 2}]})"));
        config.OnLoaded();
        changes = config.OnChanged.AddListener([this](AbstractConfig& changed) {
            EXPECT_EQ(&changed, &config);
            ++changedCount;
        });
    }

    SpinTestConfig config;
    int changedCount = 0;
    // Declared last, so it is destroyed before the config and the counter that its listener uses.
    Connection changes;
};

TEST_F(AbstractConfigTest, LoadedAssetIsKeyedByItsClassNameUnlessAuthored) {
    EXPECT_EQ(config.ConfigID(), "SpinTestConfig");
    EXPECT_TRUE(config.IsRemote());
    EXPECT_FALSE(config.IsPlaceholder());

    ColorsTestConfig authored;
    authored.ReadJson(Json::parse(R"({"configID": "colors_v2"})"));
    authored.OnLoaded();
    EXPECT_EQ(authored.ConfigID(), "colors_v2");
}

TEST_F(AbstractConfigTest, ApplyJsonChangesOnlyTheNamedFieldsAndRaisesOnChanged) {
    config.ApplyJson(R"({"title": "Wheel", "unknown": 5})");
    EXPECT_EQ(config.title, "Wheel");
    EXPECT_EQ(config.price, 70);
    ASSERT_EQ(config.slots.size(), 1u);
    EXPECT_EQ(config.slots[0].weight, 2);
    EXPECT_EQ(changedCount, 1);
}

TEST_F(AbstractConfigTest, EmptyJsonDoesNothing) {
    config.ApplyJson("");
    EXPECT_EQ(changedCount, 0);
    EXPECT_EQ(config.price, 70);
}

TEST_F(AbstractConfigTest, JsonThatDoesNotFitLeavesTheConfigUnchanged) {
    // The whole state is compared, since a good title ahead of a bad price would show up as a
    // half-applied change.
    const Json before = config.WriteJson();
    const char* cases[] = {
        R"({"price": )",                                             // does not parse
        "[1, 2]",                                                    // not an object
        "null",                                                      // not an object
        R"({"title": "New", "price": "cheap"})",                     // wrong type after a good member
        R"({"price": 1, "slots": [{"name": "b", "weight": "x"}]})",  // wrong type inside a list
        R"({"isRemote": "yes"})",                                    // wrong type in a base field
        R"({"title": "New", "price": -1})",                          // fails the config's own check
        R"({"price": 1e30})",                                        // outside int
    };
    // The 1100 slots hold one name member apiece. Each one fits its type, so only the amount can
    // be the reason for refusal.
    std::string wide = R"({"title": "New", "slots": [)";
    for (int i = 0; i < 1100; ++i) wide += std::string(i ? "," : "") + R"({"name": "n"})";
    wide += "]}";  // more members than outside JSON may hold
    std::vector<std::string> all(std::begin(cases), std::end(cases));
    all.push_back(wide);
    for (const std::string& json : all) {
        // The trace is cut because the wide case runs to over 15,000 characters.
        SCOPED_TRACE(json.substr(0, 80));
        EXPECT_THROW(config.ApplyJson(json), ArgumentError);
        EXPECT_EQ(config.WriteJson(), before);
    }
    EXPECT_EQ(changedCount, 0);
}

}  // namespace
}  // namespace vora
