/*
 * Builds variants of a shipped parameter set by replacing JSON members, writes them to a temporary
 * folder and loads them back to see which values are accepted. A single file goes through
 * LoadParameterSetFile, which throws on a bad value. A folder goes through LoadParameterSets,
 * which logs the bad file, skips it and keeps the rest. The shipped folder is also loaded as it
 * stands, so a limit tightened below a shipped value shows up here.
 */
#include "generation/level_generator_parameters_check.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/temp_dir.hpp"
#include "generation/level_generator_wrapper.hpp"

namespace vora {
namespace {

std::string ShippedFirstSet() {
    std::ifstream in(std::string(VORA_ASSETS_DIR) + "/params/00_first.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The shipped first set (a 4x5 grid at most: 20 cells) with one member replaced.
std::string FirstSetWith(const std::string& member, const std::string& value) {
    // The value is parsed as JSON too, so "21" becomes a number; a text member would need its own
    // quotes inside the argument.
    Json json = Json::parse(ShippedFirstSet());
    json[member] = Json::parse(value);
    return json.dump();
}

// Every count the generator draws or loops over stays within the cells of the set's largest
// grid, and the error names the file and the member.
TEST(LevelGeneratorParametersCheck, RefusesCountsBeyondTheGridNamingFileAndMember) {
    // Each error is matched as a substring, so only the first row spells out the grid. With 4 x 5
    // = 20 cells, 21 is the first count refused from above; maxSources and maxColors start at 1,
    // the other counts at 0. The row setting wifiPriority to 1.0 relies on the shipped set having
    // maxWifi below 1. 5.81e300 and -1e39 are finite as doubles but lie beyond a float's range of
    // about 3.4e38.
    const struct {
        const char* member;
        const char* value;
        const char* error;
    } cases[] = {
        {"maxSources", "2000000000", "maxSources is 2000000000, outside 1 to 20 (the cells of a 4x5 grid)"},
        {"maxSources", "2147483647", "maxSources is 2147483647, outside 1 to 20"},
        {"maxColors", "2147483647", "maxColors is 2147483647, outside 1 to 20"},
        {"maxSources", "21", "maxSources is 21, outside 1 to 20"},
        {"maxMulticolor", "21", "maxMulticolor is 21, outside 0 to 20"},
        {"maxForcedColor", "-1", "maxForcedColor is -1, outside 0 to 20"},
        {"maxWifi", "1000000", "maxWifi is 1000000, outside 0 to 20"},
        {"maxBranches", "99999", "maxBranches is 99999, outside 0 to 20"},
        {"starCount", "2147483647", "starCount is 2147483647, outside 0 to 20"},
        {"wifiPriority", "1.0", "maxWifi must be at least 1 when its priority is above 0"},
        {"maxYSize", "65", "grid sides must not exceed 64"},
        {"maxSources", "1e30", "maxSources: 1e+30 is outside -2147483648 to 2147483647"},
        {"id", "256", "id: 256 is outside 0 to 255"},
        {"wifiPriority", "5.81e300", "wifiPriority must be a finite number"},
        {"finishProbability", "-1e39", "finishProbability must be a finite number"},
        // A search that never finds a seed would try two billion candidates: hours.
        {"maxSeedPerLevel", "2147483647", "maxSeedPerLevel is 2147483647, outside 1 to 10000"},
        {"maxSeedPerLevel", "10001", "maxSeedPerLevel is 10001, outside 1 to 10000"},
        {"maxSeedPerLevel", "0", "maxSeedPerLevel is 0, outside 1 to 10000"},
    };
    testing::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.value);
        const auto file = dir / "set.json";
        testing::WriteFile(file, FirstSetWith(c.member, c.value));
        try {
            (void)LoadParameterSetFile(file.string());
            // A non-fatal failure, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const GeneralError& e) {
            const std::string msg = e.what();
            // Searching backwards from position 0 can only match at the start, so this requires
            // the message to begin with the file path.
            EXPECT_EQ(msg.rfind(file.string() + ": ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.error), std::string::npos) << msg;
        }
    }
    // The limits themselves are allowed.
    testing::WriteFile(dir / "set.json", FirstSetWith("maxSources", "20"));
    EXPECT_EQ(LoadParameterSetFile((dir / "set.json").string()).maxSources, 20);
    testing::WriteFile(dir / "set.json", FirstSetWith("maxSeedPerLevel", "10000"));
    EXPECT_EQ(LoadParameterSetFile((dir / "set.json").string()).maxSeedPerLevel, 10000);
}

TEST(LevelGeneratorParametersCheck, EveryShippedSetIsWithinItsLimits) {
    ScopedLogCapture log;
    const auto sets = LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params");
    // A refused set would be missing from the result, so the count catches it before the loop,
    // which sees only the sets that loaded.
    EXPECT_EQ(sets.size(), 7u);
    for (const auto& set : sets) EXPECT_EQ(CheckLevelGeneratorParameters(set), "") << int(set.id);
    EXPECT_FALSE(log.Contains("refused"));
}

// A refused set leaves the folder's other sets in place; its levels fall back to the first set.
TEST(LevelGeneratorParametersCheck, ARefusedSetTakesOnlyItsOwnLevelsAway) {
    testing::TempDir dir;
    testing::WriteFile(dir / "00.json", FirstSetWith("id", "0"));
    Json tooMany = Json::parse(FirstSetWith("id", "1"));
    tooMany["maxSources"] = 2000000000;
    testing::WriteFile(dir / "01.json", tooMany.dump());
    testing::WriteFile(dir / "02.json", FirstSetWith("id", "2"));
    // The capture must exist before the load, because the refusal is reported in the log and not
    // thrown.
    ScopedLogCapture log;
    LevelGeneratorWrapper wrapper(LoadParameterSets(dir.Path().string()));
    ASSERT_EQ(wrapper.generatorParameters().size(), 2u);
    EXPECT_TRUE(log.Contains((dir / "01.json").string() + ": maxSources is 2000000000"));
    EXPECT_EQ(wrapper.GetParameters(2).id, 2);
    // Id 1 was refused, so the lookup yields set 0, and the RegenerateLevel call below still gets
    // a level for it.
    EXPECT_EQ(wrapper.GetParameters(1).id, 0);
    EXPECT_NE(wrapper.RegenerateLevel(7, 1), nullptr);
    // A missing folder is an error for the whole load, unlike one bad file inside it.
    EXPECT_THROW(LoadParameterSets((dir / "missing").string()), GeneralError);
}

}  // namespace
}  // namespace vora
