// The editor end to end: the real binary draws a level by clicks headless (draw_and_play.script),
// saves it, loads it back, plays it to a win and returns to the editor; the saved file follows
// the record rules of drawn levels. vora --level plays a code, and refuses one it cannot play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/core/json.hpp"
#include "engine/render/golden_image.hpp"
#include "generation/level_code.hpp"
#include "puzzle/level_record_check.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

const std::filesystem::path kSource = VORA_SOURCE_DIR;

// Runs the game binary from dir with SDL's dummy drivers, so neither a display nor a sound device
// is needed, and keeps its data under dir/data. The return value is what the process wrote to its
// error stream; the exit code comes back through the reference.
std::string RunGame(const std::filesystem::path& dir, const std::string& args, int& exit) {
    const testing::ProcessResult run = testing::RunProcess(
        "cd " + dir.string() + " && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + VORA_GAME_BINARY +
            " --headless --size 540x960 --data-dir " + (dir / "data").string() + " " + args,
        dir);
    exit = run.exit;
    return run.err;
}

// Builds the list in the order given. JSON arrays compare element by element, so callers must name
// the sides in the order the save writes them.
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
        {4, 1, 0, 2, 0, {Sides({{0, 1}})}, {1}},
        {5, 1, 1, 7, 1, {Sides({{0, 1}, {0, -1}})}, {0}},
        {6, 1, 2, 5, 0, {Sides({{0, 1}, {0, -1}}), Sides({{1, 0}, {-1, 0}})}, {0, 0}},
        {7, 1, 3, 3, 2, {Sides({{0, -1}})}, {1}},
        {10, 2, 2, 2, 0, {Sides({{-1, 0}})}, {2}},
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

// The text of the object at `path` in a dump-ui file; empty when there is none.
std::string TextIn(const std::filesystem::path& dump, const std::string& path) {
    const Json ui = Json::parse(testing::Slurp(dump));
    for (const Json& object : ui["objects"])
        if (object["path"] == path && object.contains("text")) return object["text"];
    return {};
}

// A player's round through the panel the game draws: kinds from the tool bar, undo and redo by
// its buttons, play, back, and undo again; the live check follows every step. The editor's
// picture (tool bar, grid, check, legend) is held in English and in Arabic, mirrored.
TEST(EditorEndToEnd, DrawUndoRedoPlayBackAndUndoAgain) {
    for (const std::string language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const auto dir = testing::TestScratch("editor_undo_test") / language;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const auto log = dir / "vora.log";
        const auto script = dir / "undo.script";
        const auto dump = [&](const char* name) { return "dump-ui " + (dir / name).string() + ".json\n"; };
        {
            std::ofstream(script) << "editor-action grid 3x3\n"
                                     "tap-object ToolSource\n"
                                     "editor-click 0 n left\n"
                                     "editor-click 0 center left\n"
                                     "editor-click 1 s left\n"
                                     // The scramble the player undoes: a quarter turn.
                                     "editor-action rotation-mode on\n"
                                     "editor-click 1 center left\n"
                                     "editor-action rotation-mode off\n"
                                     "tap-object ToolDestination\n"
                                     "editor-click 1 center left\n"
                                  << dump("drawn") << "tap-object Undo\n"
                                  << dump("undone") << "tap-object Redo\n"
                                  << dump("redone") << "screenshot " << (dir / "editor.png").string() << "\n"
                                  << "tap-object Play\nsolve-level\nwait-idle\nkey back\neditor-wait\n"
                                     "tap-object Undo\n"
                                  << dump("undone-after-play") << "quit\n";
        }
        int exit = -1;
        const std::string err =
            RunGame(dir,
                    "--lang " + language + " --scene editor --custom-levels " + (dir / "custom").string() +
                        " --log-file " + log.string() + " --script " + script.string(),
                    exit);
        const std::string text = testing::Slurp(log);
        ASSERT_EQ(exit, 0) << err << text;
        EXPECT_NE(text.find("[Editor] The drawing was won."), std::string::npos) << text;
        EXPECT_EQ(text.find("error:"), std::string::npos) << text;

        const std::string check = "EditorCanvas/BelowGrid/Check";
        const std::string ready = TextIn(dir / "drawn.json", check);
        EXPECT_FALSE(ready.empty());
        // Undone, the second tile is a plain tile again and the check asks for a destination.
        const std::string wanting = TextIn(dir / "undone.json", check);
        EXPECT_NE(wanting, ready);
        EXPECT_FALSE(wanting.empty());
        EXPECT_EQ(TextIn(dir / "redone.json", check), ready);
        EXPECT_EQ(TextIn(dir / "undone-after-play.json", check), wanting);
        if (language == "en") {
            EXPECT_EQ(ready, "Ready: it can be played and saved.");
            EXPECT_EQ(wanting, "Add a square for the colours to reach.");
            EXPECT_EQ(TextIn(dir / "drawn.json", "EditorCanvas/ToolBar/ToolDestination/Name"), "Square");
        }
        // Text edges and the software rasteriser may differ by a shade on other machines.
        const GoldenResult golden =
            CompareWithGolden(Image::LoadPng(dir / "editor.png"),
                              kSource / "tests/editor/golden" / ("editor_" + language + ".png"), {8, 0.002});
        EXPECT_TRUE(golden.passed) << golden.message;
    }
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
}

// The record of a small level: a source at (0,0) open east, then `second` at (1,0) open west, on
// a grid of `size`.
std::string CodeOf(const char* second, const char* size) {
    const std::string text = std::string(R"({"size":)") + size + R"(,"serializedTiles":[
        {"position":{"x":0,"y":0},"id":0,"tileType":2,"connectionLayers":[{"targetValue":1,"connections":[{"x":1,"y":0}]}]},
        {"position":{"x":1,"y":0},"id":1,"tileType":)" +
                             second +
                             R"(,"connectionLayers":[{"targetValue":1,"connections":[{"x":-1,"y":0}]}]}]})";
    return EncodeLevelCode(ParseLevelRecord(text, "test record"));
}

// As CodeOf with a destination, the source in `source` colour and the destination in `destination`.
std::string CodeOfColours(int source, int destination) {
    const std::string text = R"({"size":{"x":2,"y":1},"serializedTiles":[
        {"position":{"x":0,"y":0},"id":0,"tileType":2,"connectionLayers":[{"targetValue":)" +
                             std::to_string(source) + R"(,"connections":[{"x":1,"y":0}]}]},
        {"position":{"x":1,"y":0},"id":1,"tileType":3,"connectionLayers":[{"targetValue":)" +
                             std::to_string(destination) + R"(,"connections":[{"x":-1,"y":0}]}]}]})";
    return EncodeLevelCode(ParseLevelRecord(text, "test record"));
}

// A code that cannot be played stops on one line before the game starts (no log is even opened),
// whatever is wrong with it.
TEST(EditorEndToEnd, CodesThatCannotBePlayedExitTwoBeforeTheGameStarts) {
    const auto dir = testing::TestScratch("editor_bad_code_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const struct {
        std::string code;
        std::string says;
    } cases[] = {
        {"V9-1-5", "Level code: unknown version 9"},
        {"R1-AAAA", "Level code: "},
        {"garbage", "Level code: a code starts with V"},
        {"V1-4-0",
         "Level code: seed 0 of parameter set 4 is rejected by the generator (LevelWinnableValidator)"},
        {"V1-999-1", "Level code: parameter set 999 is not loaded (loaded: 0, 1, 2, 3, 4, 5, 6)"},
        // A 1x1 grid holding one standard tile, packed by hand: the record check wants a source.
        {"R1-AAymIEkAeUY", "no source tile with a connection layer"},
        {CodeOf("1", R"({"x":2,"y":1})"), "Level code: A level needs a destination."},
        // The editor's check: the destination's colour is not the source's.
        {CodeOfColours(1, 2), "Level code: Destination (1, 0): no colour reaches it."},
        {CodeOf("3", R"({"x":20,"y":3})"),
         "Level code: the level's 20x3 grid is larger than the 16x16 the player shows"},
        {"\"$(printf 'R1-\033[2J')\"", "Level code: '\\x1B' is not a base-64url character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto log = dir / "vora.log";
        int exit = -1;
        const std::string message =
            RunGame(dir, "--frames 2 --log-file " + log.string() + " --level " + c.code, exit);
        EXPECT_EQ(exit, 2);
        EXPECT_EQ(message.rfind("vora: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(log)) << "the game started";
    }
    // The same level on a grid the player shows plays.
    int exit = -1;
    const std::string err = RunGame(dir, "--frames 2 --level " + CodeOf("3", R"({"x":16,"y":3})"), exit);
    EXPECT_EQ(exit, 0) << err;
}

// Every level code the documents show plays: README.md and docs/editor.md are read for codes, so
// a new example is checked too.
TEST(EditorEndToEnd, EveryCodeTheDocumentsShowPlays) {
    const auto dir = testing::TestScratch("editor_doc_codes_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::regex code(R"(\b(V1-[0-9]+-[0-9]+|R1-[A-Za-z0-9_-]{4,}))");
    for (const char* document : {"README.md", "docs/editor.md"}) {
        const std::string text = testing::Slurp(kSource / document);
        std::set<std::string> codes;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), code); it != std::sregex_iterator();
             ++it)
            codes.insert((*it)[1]);
        EXPECT_FALSE(codes.empty()) << document << " shows no level code";
        for (const std::string& shown : codes) {
            int exit = -1;
            const std::string err = RunGame(dir, "--frames 2 --level " + shown, exit);
            EXPECT_EQ(exit, 0) << document << ": " << shown << ": " << err;
        }
    }
}

}  // namespace
}  // namespace vora
