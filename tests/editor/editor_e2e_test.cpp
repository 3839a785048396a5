// The editor end to end: the real binary draws a level by clicks headless (draw_and_play.script),
// saves it, loads it back, plays it to a win and returns to the editor; the saved file follows
// the record rules of drawn levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/json.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

const std::filesystem::path kSource = VORA_SOURCE_DIR;

std::string RunGame(const std::filesystem::path& dir, const std::string& args, int& exit) {
    const testing::ProcessResult run = testing::RunProcess(
        "cd " + dir.string() + " && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + VORA_GAME_BINARY +
            " --headless --size 540x960 --data-dir " + (dir / "data").string() + " " + args,
        dir);
    exit = run.exit;
    return run.err;
}

Json Sides(std::initializer_list<std::pair<int, int>> sides) {
    Json list = Json::array();
    for (auto [x, y] : sides) list.push_back({{"x", x}, {"y", y}});
    return list;
}

TEST(EditorEndToEnd, DrawsSavesLoadsPlaysToAWinAndComesBack) {
    const auto dir = testing::TestScratch("editor_e2e_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto log = dir / "vora.log";
    const auto custom = dir / "custom";
    int exit = -1;
    const std::string err =
        RunGame(dir,
                "--scene editor --custom-levels " + custom.string() + " --log-file " + log.string() +
                    " --script " + (kSource / "tests/editor/draw_and_play.script").string(),
                exit);
    const std::string text = testing::Slurp(log);
    ASSERT_EQ(exit, 0) << err << text;
    EXPECT_NE(text.find("[Editor] Saved e2e-level.json"), std::string::npos) << text;
    EXPECT_NE(text.find("[Editor] Loaded e2e-level"), std::string::npos) << text;
    EXPECT_NE(text.find("[Editor] The drawing was won."), std::string::npos) << text;
    EXPECT_NE(text.find("[Editor] Back to the drawing."), std::string::npos) << text;
    EXPECT_EQ(text.find("error:"), std::string::npos) << text;

    const Json saved = Json::parse(testing::Slurp(custom / "e2e-level.json"));
    EXPECT_EQ(saved["size"], Json({{"x", 3}, {"y", 4}}));
    EXPECT_EQ(saved["stars"], 1);
    const Json& tiles = saved["serializedTiles"];
    ASSERT_EQ(tiles.size(), 5u);  // tiles with no open side are left out
    struct Expected {
        int id, x, y, type, rotation;
        std::vector<Json> layers;
        std::vector<int> targets;
    };
    const std::vector<Expected> expected = {
        {0, 0, 0, 2, 0, {Sides({{0, 1}})}, {1}},
        {1, 0, 1, 7, 1, {Sides({{0, 1}, {0, -1}})}, {0}},
        {2, 0, 2, 5, 0, {Sides({{0, 1}, {0, -1}}), Sides({{1, 0}, {-1, 0}})}, {0, 0}},
        {3, 0, 3, 3, 2, {Sides({{0, -1}})}, {1}},
        {6, 1, 2, 2, 0, {Sides({{-1, 0}})}, {2}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const Expected& e = expected[i];
        const Json& t = tiles[i];
        EXPECT_EQ(t["id"], e.x * 4 + e.y);
        EXPECT_EQ(t["id"], e.id);
        EXPECT_EQ(t["position"], Json({{"x", e.x}, {"y", e.y}}));
        EXPECT_EQ(t["tileType"], e.type);
        EXPECT_EQ(t["rotation"], e.rotation);
        ASSERT_EQ(t["connectionLayers"].size(), e.layers.size());
        for (size_t l = 0; l < e.layers.size(); ++l) {
            EXPECT_EQ(t["connectionLayers"][l]["connections"], e.layers[l]);
            EXPECT_EQ(t["connectionLayers"][l]["targetValue"], e.targets[l]);
            EXPECT_EQ(t["connectionLayers"][l]["value"], 0);
        }
    }
    // After the round of play the drawing is still there, tile for tile.
    EXPECT_EQ(Json::parse(testing::Slurp(custom / "e2e-reloaded.json")), saved);
}

TEST(EditorEndToEnd, LevelCodesOpenTheGameOnTheirLevelAndBadOnesExitTwo) {
    const auto dir = testing::TestScratch("editor_code_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto log = dir / "vora.log";
    const auto script = dir / "win.script";
    { std::ofstream(script) << "solve-level\nquit\n"; }
    int exit = -1;
    const std::string err =
        RunGame(dir, "--level V1-1-5 --log-file " + log.string() + " --script " + script.string(), exit);
    ASSERT_EQ(exit, 0) << err << testing::Slurp(log);
    EXPECT_NE(testing::Slurp(log).find("[Editor] The drawing was won."), std::string::npos);

    for (const std::string bad : {"V9-1-5", "R1-AAAA", "garbage"}) {
        const std::string message = RunGame(dir, "--frames 1 --level " + bad, exit);
        EXPECT_EQ(exit, 2) << bad;
        EXPECT_NE(message.find("Level code:"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace vora
