// The level tool end to end: real binary, real parameter sets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/json.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

using testing::ProcessResult;
using ToolRun = ProcessResult;
using testing::Slurp;

// The folder is named after the running test, so repeated calls within a test agree and tests do
// not share files. It is not emptied: files of an earlier run are still there.
std::filesystem::path Scratch() {
    return testing::TestScratch("level_tool_test");
}

// The arguments reach the shell as they are, which lets tests use quotes, $(...) and redirections;
// a path with spaces would need quoting by the caller.
ToolRun Tool(const std::string& args) {
    return testing::RunProcess(std::string(VORA_LEVEL_TOOL) + " " + args, Scratch());
}

// Expects one JSON value per line. A malformed line throws out of the parser and fails the test.
std::vector<Json> Lines(const std::string& text) {
    std::vector<Json> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) out.push_back(Json::parse(line));
    return out;
}

std::string Write(const std::string& name, const std::string& text) {
    const auto p = Scratch() / name;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the tool opens the file.
    std::ofstream(p) << text;
    return p.string();
}

// Exit code 3 means that a validator turned the seed's candidate down, which is a normal result
// here. The twenty seeds have to contain both outcomes, otherwise one of the two branches would go
// unchecked.
TEST(LevelTool, GenerateIsRepeatableAndRejectionsNameTheValidator) {
    int accepted = 0, rejected = 0;
    for (int seed = 0; seed < 20; ++seed) {
        const ToolRun a = Tool("generate --params 0 --seed " + std::to_string(seed));
        if (a.exit == 3) {
            ++rejected;
            EXPECT_NE(a.err.find("Validator"), std::string::npos) << a.err;
            continue;
        }
        ASSERT_EQ(a.exit, 0) << a.err;
        ++accepted;
        // A second process with the same seed has to print the same bytes, not just an equal
        // record.
        EXPECT_EQ(Tool("generate --params 0 --seed " + std::to_string(seed)).out, a.out);
        const Json record = Json::parse(a.out);
        // Compares the order of the keys as well as their names, so moving a field in the written
        // record breaks this test.
        std::vector<std::string> keys;
        for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"stars", "isTutorial", "id", "size", "serializedTiles"}));
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
}

TEST(LevelTool, SearchReportsTheFirstAcceptedSeedOfEachBlock) {
    // Three results from level 5 on: levels 5, 6 and 7, one line each.
    const ToolRun r = Tool("search --params 0 --level 5 --count 3");
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const int level = 5 + i;
        EXPECT_EQ(lines[i]["level"], level);
        const int seed = lines[i]["seed"];
        const int attempts = lines[i]["attempts"];
        // Attempts count from 1. Level 5 starts at seed 5 * 200 = 1000, so a success on the third
        // attempt is seed 1002.
        EXPECT_EQ(seed, level * 200 + attempts - 1);  // set 0 tries 200 seeds per level
        EXPECT_EQ(Tool("generate --params 0 --seed " + std::to_string(seed)).exit, 0);
        // The seed just before the reported one must be a rejected one. With one attempt there is
        // no earlier seed in the block to look at.
        if (attempts > 1) {
            EXPECT_EQ(Tool("generate --params 0 --seed " + std::to_string(seed - 1)).exit, 3);
        }
    }
}

TEST(LevelTool, SearchExhaustedBlockExitsFour) {
    // No candidate of this set is accepted, so all 4 seeds of the block are used up. That has its
    // own exit code, 4, apart from the 3 for a single rejected seed.
    const std::string params = Write("never.json", R"({"id":3,"maxPathLenght":1,"maxSeedPerLevel":4})");
    const ToolRun r = Tool("search --params-file " + params + " --level 1");
    EXPECT_EQ(r.exit, 4);
    EXPECT_NE(r.err.find("Seed per level count exceeded!"), std::string::npos);
    // A set of such candidates with no bound on its seeds would search for hours: it is refused.
    const std::string endless =
        Write("endless.json", R"({"id":3,"maxPathLenght":1,"maxSeedPerLevel":2147483647})");
    // Built without Tool because timeout has to stand before the binary. If the search did start,
    // timeout would end it with code 124, which the check for 2 tells apart from a refusal.
    const ToolRun refused = testing::RunProcess(
        "timeout 60 " + std::string(VORA_LEVEL_TOOL) + " search --params-file " + endless + " --level 1",
        Scratch());
    EXPECT_EQ(refused.exit, 2);
    // The value is the largest 32-bit int and still parses, so it is the range check that has to
    // catch it.
    EXPECT_NE(refused.err.find("maxSeedPerLevel is 2147483647, outside 1 to 10000"), std::string::npos)
        << refused.err;
}

TEST(LevelTool, PlayPrintsEveryMove) {
    // Three tiles in a row. Tile 1 joins left and right but starts with rotation 1, so tile 0's
    // value does not get through until it is turned.
    const std::string level = Write("line.json", R"({"size":{"x":3,"y":1},"serializedTiles":[
        {"position":{"x":0,"y":0},"id":0,"tileType":2,"rotation":0,"connectionLayers":[{"targetValue":1,"connections":[{"x":1,"y":0}]}]},
        {"position":{"x":1,"y":0},"id":1,"tileType":1,"rotation":1,"connectionLayers":[{"connections":[{"x":-1,"y":0},{"x":1,"y":0}]}]},
        {"position":{"x":2,"y":0},"id":2,"tileType":3,"rotation":0,"connectionLayers":[{"targetValue":1,"connections":[{"x":-1,"y":0}]}]}]})");
    const ToolRun r = Tool("play " + level + " --tap 1 --tap 1");
    ASSERT_EQ(r.exit, 0) << r.err;
    const auto moves = Lines(r.out);
    ASSERT_EQ(moves.size(), 3u);
    // Compared as text, which pins key order and format too. Only tile 0 has value 1 at the start.
    EXPECT_EQ(
        moves[0].dump(),
        R"({"move":0,"won":false,"points":[0,0],"steps":[],"tiles":[{"id":0,"rotation":0,"layers":[{"value":1,"conflictedValues":[],"distance":0}]},{"id":1,"rotation":1,"layers":[{"value":0,"conflictedValues":[],"distance":0}]},{"id":2,"rotation":0,"layers":[{"value":0,"conflictedValues":[],"distance":0}]}]})");
    EXPECT_EQ(moves[1]["won"], true);
    // The tapped tile forms the first group, its two neighbours the second.
    EXPECT_EQ(moves[1]["steps"].dump(), "[[1],[0,2]]");
    EXPECT_EQ(moves[2]["steps"].dump(), "[]");  // ignored: already won
    EXPECT_EQ(moves[2]["tiles"], moves[1]["tiles"]);
}

TEST(LevelTool, BadInputExitsTwoWithOneLine) {
    // A valid record with the single tile id 0, so that "--tap 5" fails because of the tap and not
    // because of the file.
    const std::string good = Write(
        "good.json",
        R"({"size":{"x":1,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":2,"connectionLayers":[{"targetValue":1,"connections":[{"x":0,"y":1}]}]}]})");
    // Valid JSON with a tile type that is refused; garbage.json already fails in the parser. The
    // two reach different checks.
    const std::string broken =
        Write("broken.json",
              R"({"size":{"x":1,"y":1},"serializedTiles":[{"position":{"x":0,"y":0},"id":0,"tileType":9}]})");
    const std::string garbage = Write("garbage.json", "{not json");
    // All of these share one contract: exit code 2, nothing on standard output, one line on
    // standard error. Where printf appears, the shell turns \033 into a real escape byte before
    // the tool sees it.
    const std::string cases[] = {
        "play /nonexistent/level.json",
        "play " + garbage,
        "play " + broken,
        "play " + good + " --tap 5",
        "generate --params 0",
        "generate --params 0 --seed x",
        "frobnicate",
        "search --params 0 --level 1 --count 0",
        "generate --params-file " + garbage + " --seed 1",
        // Endless input is cut off at the cap instead of filling the memory.
        "play /dev/zero",
        "generate --params-file /dev/zero --seed 1",
        "pack-level --packs /dev/zero --pack 0 --level 0",
        // A control byte in a file name is printed escaped.
        "play \"$(printf 'no\\033[2Jsuch.json')\"",
        "generate --seed 1 --params \"$(printf '\\033[2J')\"",
    };
    for (const auto& c : cases) {
        const ToolRun r = Tool(c);
        EXPECT_EQ(r.exit, 2) << c;
        EXPECT_TRUE(r.out.empty()) << c;
        EXPECT_FALSE(r.err.empty()) << c;
        // One newline in total also means that the line is terminated.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c << ": " << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << c << ": " << r.err;
        // The message shows that the size cap ended the read, not some later parse error.
        if (c.find("/dev/zero") != std::string::npos) {
            EXPECT_NE(r.err.find("/dev/zero: larger than"), std::string::npos) << c << ": " << r.err;
        }
    }
}

TEST(LevelTool, BakeFillsAPackFileThatPackLevelReads) {
    // The null entries are the slots that bake fills in place, so the same path is read back
    // afterwards.
    const std::string packs =
        Write("packs.json", R"({"levelPacks":[{"title":"t","levels":[null,null,null]}]})");
    const ToolRun r = Tool("bake --params 1 --packs " + packs + " --pack 0");
    ASSERT_EQ(r.exit, 0) << r.err;
    const Json baked = Json::parse(Slurp(packs));
    ASSERT_EQ(baked["levelPacks"][0]["levels"].size(), 3u);
    for (const auto& e : baked["levelPacks"][0]["levels"]) {
        EXPECT_EQ(e["kind"], "baked");
        EXPECT_EQ(e["parametersID"], 1);
    }
    const ToolRun level = Tool("pack-level --packs " + packs + " --pack 0 --level 2");
    ASSERT_EQ(level.exit, 0) << level.err;
    // A baked entry names a parameter set and a seed; generating from those must give the same
    // tiles that pack-level shows. Only the tiles are compared, not the other fields of the
    // record.
    const int seed = baked["levelPacks"][0]["levels"][2]["seed"];
    Json generated = Json::parse(Tool("generate --params 1 --seed " + std::to_string(seed)).out);
    Json shown = Json::parse(level.out);
    EXPECT_EQ(shown["serializedTiles"], generated["serializedTiles"]);
    // Levels count from 0: 2 above was the last of three, 9 is out of range.
    EXPECT_EQ(Tool("pack-level --packs " + packs + " --pack 0 --level 9").exit, 2);
}

// Output that cannot be written fails the run with one line: a full disk and a closed output,
// for every command that prints.
TEST(LevelTool, OutputThatCannotBeWrittenExitsOneWithOneLine) {
    const std::string packs = Write("packs.json", R"({"levelPacks":[{"title":"t","levels":[null]}]})");
    const std::string level = std::string(VORA_ASSETS_DIR) + "/levelpacks/levels/tutorial_06_multicolor.json";
    // The order matters: the only slot of the pack is null until bake has run, and pack-level
    // reads it afterwards.
    const std::string commands[] = {
        "generate --params 1 --seed 5",
        "search --params 0 --level 5 --count 2",
        "stats --params 2 --seeds 5",
        "bake --params 1 --packs " + packs + " --pack 0",
        "pack-level --packs " + packs + " --pack 0 --level 0",  // the level bake filled
        "code --params 1 --seed 5",
        "code " + level,
        "decode V1-1-5",
        "play " + level + " --tap 0",
        "--help",
    };
    for (const std::string& command : commands) {
        // The plain run has to succeed first, so that the failures below can only come from the
        // output.
        ASSERT_EQ(Tool(command).exit, 0) << command;
        // Every write to /dev/full fails as on a full disk, while ">&-" starts the tool with
        // standard output already closed.
        for (const char* target : {"> /dev/full", ">&-"}) {
            const ToolRun r = Tool(command + " " + target);
            EXPECT_EQ(r.exit, 1) << command << " " << target;
            // rfind with position 0 tests the start of the text only.
            EXPECT_EQ(r.err.rfind("vora-level: cannot write the output: ", 0), 0u)
                << command << " " << target << ": " << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1)
                << command << " " << target << ": " << r.err;
        }
    }
}

// bake replaces its pack file with a rename, which would put a regular file in place of a folder,
// a pipe or a link to a device: such a target is refused before the search, left as it was.
TEST(LevelTool, BakeRefusesAPackFileThatIsNoRegularFile) {
    const auto dir = Scratch();
    std::filesystem::create_directories(dir / "folder.json");
    // An earlier run leaves its pipe and link in the folder, and neither can be created over an
    // existing name. Removing the link does not touch /dev/null itself.
    std::filesystem::remove(dir / "pipe.json");
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::remove(dir / "null.json");
    std::filesystem::create_symlink("/dev/null", dir / "null.json");
    for (const char* name : {"folder.json", "pipe.json", "null.json"}) {
        // Opening a pipe that nobody writes to can block for good; the timeout turns that into a
        // failed check instead of a hanging test.
        const ToolRun r =
            testing::RunProcess("timeout 60 " + std::string(VORA_LEVEL_TOOL) +
                                    " bake --params 1 --pack 0 --packs " + (dir / name).string(),
                                dir);
        EXPECT_EQ(r.exit, 2) << name << ": " << r.err;
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << name << ": " << r.err;
    }
    // The refusal must also leave the targets alone: each still has the kind it was created with.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "null.json"));
}

TEST(LevelTool, DailyPrintsTheSameRecordOfADateEveryTimeAndRefusesBadDates) {
    const ToolRun first = Tool("daily --date 2027-01-15");
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(Tool("daily --date 2027-01-15").out, first.out);
    // The line about the puzzle goes to standard error, so standard output holds the record alone
    // and can be saved and played below.
    EXPECT_NE(first.err.find("puzzle of 2027-01-15: params 3"), std::string::npos) << first.err;
    EXPECT_NE(Tool("daily --date 2027-01-16").out, first.out);
    // The record plays as any other.
    const std::string record = Write("daily.json", first.out);
    const ToolRun play = Tool("play " + record);
    EXPECT_EQ(play.exit, 0) << play.err;
    // A well-formed date that no calendar has, another notation, and a valid date with a control
    // byte at its end, which must not come back raw in the message.
    for (const char* bad : {"2027-02-30", "15.01.2027", "'2027-01-15\x01'"}) {
        SCOPED_TRACE(bad);
        const ToolRun run = Tool(std::string("daily --date ") + bad);
        EXPECT_EQ(run.exit, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("is not a date"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x01'), std::string::npos);
    }
}

TEST(LevelTool, StatsSummarisesASet) {
    const ToolRun r = Tool("stats --params 2 --seeds 50");
    ASSERT_EQ(r.exit, 0) << r.err;
    const Json s = Json::parse(r.out);
    // Counts the seeds tried, whether accepted or not.
    EXPECT_EQ(s["seeds"], 50);
    EXPECT_GT(s["accepted"].get<int>(), 0);
    EXPECT_TRUE(s.contains("gridSizes"));
}

}  // namespace
}  // namespace vora

namespace vora {
namespace {

TEST(LevelTool, CodesConvertBothWaysAndBadCodesExitTwo) {
    const std::string file = std::string(VORA_ASSETS_DIR) + "/levelpacks/levels/tutorial_06_multicolor.json";
    const ToolRun code = Tool("code " + file);
    ASSERT_EQ(code.exit, 0) << code.err;
    // A record file becomes an "R1-" code that carries the record; a parameter set with a seed
    // becomes a short "V1-" code.
    ASSERT_EQ(code.out.rfind("R1-", 0), 0u) << code.out;
    // Drops the newline that ends the output, leaving the bare code as argument.
    const ToolRun decoded = Tool("decode " + code.out.substr(0, code.out.size() - 1));
    ASSERT_EQ(decoded.exit, 0) << decoded.err;
    // Compared as parsed JSON, since the layout of the file's text does not matter.
    EXPECT_EQ(Json::parse(decoded.out), Json::parse(Slurp(file)));

    const ToolRun seedCode = Tool("code --params 1 --seed 5");
    ASSERT_EQ(seedCode.exit, 0) << seedCode.err;
    // The parts are version 1, parameter set 1 and seed 5; the bad codes below vary them one at a
    // time.
    EXPECT_EQ(seedCode.out, "V1-1-5\n");
    EXPECT_EQ(Tool("decode V1-1-5").out, Tool("generate --params 1 --seed 5").out);

    // A record too large for a code: a full 64x64 grid whose tiles carry ids of their own.
    Json large = {{"size", {{"x", 64}, {"y", 64}}}, {"serializedTiles", Json::array()}};
    // Gives 4096 tiles with ids from 100000 to 100000 + 7 * 4095 = 128665, and type 2 only at the
    // cell (0, 0).
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            large["serializedTiles"].push_back(
                {{"position", {{"x", x}, {"y", y}}},
                 {"id", 100000 + 7 * (x * 64 + y)},
                 {"tileType", x + y == 0 ? 2 : 1},
                 {"connectionLayers", {{{"connections", {{{"x", 1}, {"y", 0}}}}}}}});
    const std::string largeFile = Write("large.json", large.dump());

    // says is a part of the expected message, so each case has to fail for its own reason. Exit
    // code 2 stands for unusable input, 3 for a seed that a validator rejects.
    const struct {
        std::string args;
        int exit;
        std::string says;
    } bad[] = {
        {"decode R1-AAAAAAAA", 2, "Level code:"},
        {"decode V9-1-5", 2, "unknown version 9"},
        {"decode nonsense", 2, "Level code:"},
        {"code", 2, "a record file or --params and --seed is required"},
        {"code --params 1", 2, "--seed"},
        {"code /nonexistent.json", 2, "/nonexistent.json"},
        // A code names its parameter set: another set's level is not that level.
        {"decode V1-999-1", 2, "no parameter set with id 999"},
        {"code --params 999 --seed 1", 2, "no parameter set with id 999"},
        // A code of a rejected seed names no level.
        {"decode V1-4-0", 3, "seed 0 rejected by LevelWinnableValidator"},
        {"code --params 4 --seed 0", 3, "seed 0 rejected by LevelWinnableValidator"},
        // What code writes, decode reads: one limit for both.
        {"code " + largeFile, 2, "more than the 8192 a code may have"},
    };
    for (const auto& c : bad) {
        const ToolRun r = Tool(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args << ": " << r.err;
        // Nothing may be printed before the failure, or a script could take partial output for a
        // result.
        EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    }
}

}  // namespace
}  // namespace vora
