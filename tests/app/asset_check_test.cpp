// The start-up asset check on a copy of the assets damaged one way at a time: what is left out is
// told on one line and the rest plays; when nothing can be played the asset error screen shows
// and a headless run fails.
#include "app/asset_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/asset_error_scene.hpp"
#include "app/game_boot.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/ui_locate.hpp"
#include "engine/scene/ui_text.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstRecord = "levelpacks/levels/tutorial_01_turning.json";

// Gives each test its own full copy of the shipped assets to damage, an empty data folder and a
// log capture. A test breaks files through Write, EditFirstRecord or the file system, then either
// calls CheckGameAssets directly or plays the game with RunGame.
class AssetCheckTest : public ::testing::Test {
protected:
    AssetCheckTest() : dir(testing::TestScratch("asset_check_test")), assets(dir / "assets") {
        // Cleared first because a plain recursive copy fails on files that already exist, and
        // because an earlier test leaves its damage behind in the same folder.
        fs::remove_all(assets);
        fs::remove_all(dir / "data");
        fs::copy(VORA_ASSETS_DIR, assets, fs::copy_options::recursive);
    }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and the next read sees the whole text.
        std::ofstream(assets / name, std::ios::binary | std::ios::trunc) << text;
    }
    Json Read(const std::string& name) const {
        std::ifstream in(assets / name);
        return Json::parse(in);
    }
    /// Changes the first tutorial record (level 1 of pack 1).
    void EditFirstRecord(const std::function<void(Json&)>& edit) const {
        Json record = Read(kFirstRecord);
        edit(record);
        Write(kFirstRecord, record.dump());
    }

    /// Runs the game on the damaged copy; `each` sees every frame's scenes.
    int RunGame(int64_t frames, GamePlatform& platform,
                const std::function<void(Application&)>& each = {}) const {
        ApplicationOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = (dir / "data").string();
        options.webDriver = "null";
        options.audioDriver = "null";
        Application app(options);
        // Set before InstallGame, so the game is installed on the damaged copy. The platform
        // belongs to the caller, which can still look at its content after the run.
        platform.content.resources = Resources(assets);
        InstallGame(app, platform);
        // Declared outside the if so that the subscription lasts through Run, and after app so
        // that it is released before the application is destroyed.
        Connection hook;
        if (each) hook = app.AddFrameHook(FramePhase::EndOfFrame, [&] { each(app); });
        return app.Run();
    }

    // Must stay declared before assets, whose initialiser reads it; members are initialised in
    // declaration order.
    fs::path dir;
    fs::path assets;
    ScopedLogCapture log;
};

// The baseline for the damage tests: seven parameter sets, so two broken ones leave 5 and one
// broken one leaves 6. It also shows that the check logs nothing under its own tag when nothing is
// wrong.
TEST_F(AssetCheckTest, IntactAssetsPlayWithoutAWord) {
    const AssetCheck check = CheckGameAssets(Resources(assets));
    EXPECT_TRUE(check.Playable()) << check.fatal;
    EXPECT_EQ(check.parameterSets.size(), 7u);
    EXPECT_GT(check.playableLevels, 100);
    EXPECT_EQ(log.Count("[Assets]"), 0);
}

TEST_F(AssetCheckTest, NothingToPlayIsToldWithTheReason) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        // Only a part of the message has to match. It is a std::string because some reasons
        // contain the path of the scratch folder, known only at run time.
        std::string reason;
    };
    const std::vector<Case> cases{
        {"garbage pack file", [&] { Write("levelpacks/levelpacks.json", "\x01garbage"); },
         "The level packs could not be read: " + (assets / "levelpacks/levelpacks.json").string() +
             ": malformed JSON"},
        {"missing pack file", [&] { fs::remove(assets / "levelpacks/levelpacks.json"); },
         "cannot read the file"},
        {"no packs", [&] { Write("levelpacks/levelpacks.json", R"({"levelPacks":[]})"); }, "holds no packs"},
        {"a pack without levels",
         [&] { Write("levelpacks/levelpacks.json", R"({"levelPacks":[{"title":"t","levels":[]}]})"); },
         "holds no usable level"},
        {"a pack file the configuration names that is not there",
         [&] { Write("config/LevelPacksConfig.json", R"({"levelPacksFile":"levelpacks/other.json"})"); },
         "other.json: cannot read the file"},
        {"no sprites", [&] { fs::remove_all(assets / "sprites"); }, "The sprites folder"},
        {"sprite files deleted, the folder kept",
         [&] {
             for (const auto& file : fs::directory_iterator(assets / "sprites")) fs::remove(file.path());
         },
         "The tile sprites in '" + (assets / "sprites").string() +
             "' are missing or empty: conn_1000_off, conn_1000_on, conn_1100_off, ... (18 of 18)"},
        {"every sprite empty",
         [&] {
             // The files still exist but have no bytes, so this fails if the check only looks for
             // file names. The message lists the first three names and then the count, 18 of 18;
             // with a single bad sprite it gives that one name and 1 of 18.
             for (const auto& file : fs::directory_iterator(assets / "sprites"))
                 fs::resize_file(file.path(), 0);
         },
         "are missing or empty: conn_1000_off, conn_1000_on, conn_1100_off, ... (18 of 18)"},
        // A sprite that decodes to nothing is as missing as one that is not there.
        {"one tile sprite that draws nothing",
         [&] {
             Write("sprites/multi_corner_sw_on.svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"></svg>)");
         },
         "are missing or empty: multi_corner_sw_on (1 of 18)"},
        {"no assets folder", [&] { fs::remove_all(assets); },
         "The assets folder '" + assets.string() + "' does not exist"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy, otherwise the first case's garbage pack file would
        // still be there and hide the reason the next case looks for.
        fs::remove_all(assets);
        fs::copy(VORA_ASSETS_DIR, assets, fs::copy_options::recursive);
        c.damage();
        const AssetCheck check = CheckGameAssets(Resources(assets));
        EXPECT_FALSE(check.Playable()) << c.what;
        EXPECT_NE(check.fatal.find(c.reason), std::string::npos) << c.what << ": " << check.fatal;
    }
}

TEST_F(AssetCheckTest, ABadParameterSetCostsOnlyItself) {
    // Two kinds of damage: this file is not complete JSON, while the next one parses but has a
    // string where the id should be a number. Both must be skipped with a line each, leaving 7 - 2
    // = 5 sets.
    Write("params/03_multicolor.json", "{");
    Write("params/04_wireless.json", R"({"id":"four"})");
    const AssetCheck check = CheckGameAssets(Resources(assets));
    EXPECT_TRUE(check.Playable()) << check.fatal;
    ASSERT_EQ(check.parameterSets.size(), 5u);
    for (const auto& set : check.parameterSets) {
        EXPECT_NE(set.id, 3);
        EXPECT_NE(set.id, 4);
    }
    EXPECT_EQ(log.Count("[Assets] Parameter set skipped: "), 2);
    EXPECT_TRUE(log.Contains("03_multicolor.json: not a parameter set"));
    EXPECT_TRUE(log.Contains("04_wireless.json"));
}

// A bad record empties its own slot instead of being removed from the list, so the levels after it
// keep their indices: GetLevel(0, 0) is null while GetLevel(0, 1) is still there.
TEST_F(AssetCheckTest, ABrokenRecordLeavesItsSlotToAGeneratedLevel) {
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
        std::string told;
    };
    const std::vector<Case> cases{
        {"two tiles with one id",
         [](Json& r) { r["serializedTiles"][1]["id"] = r["serializedTiles"][0]["id"]; },
         "another tile has the same id"},
        {"no tiles", [](Json& r) { r["serializedTiles"] = Json::array(); }, "the level has no tiles"},
        {"negative colour", [](Json& r) { r["serializedTiles"][0]["connectionLayers"][0]["value"] = -3; },
         "colour -3 is negative"},
        {"a hundred extra layers",
         [](Json& r) {
             Json& layers = r["serializedTiles"][0]["connectionLayers"];
             // The tile already has one layer, so adding 100 gives the 101 that the message
             // reports.
             for (int i = 0; i < 100; ++i) layers.push_back(Json::object());
         },
         "101 connection layers"},
    };
    const Json intact = Read(kFirstRecord);
    for (const Case& c : cases) {
        // The counts below are exact, so lines from the previous case have to go first.
        log.Clear();
        // Each case damages a copy of the intact record, so the faults do not pile up from one
        // case to the next.
        Json record = intact;
        c.damage(record);
        Write(kFirstRecord, record.dump());
        const AssetCheck check = CheckGameAssets(Resources(assets));
        EXPECT_TRUE(check.Playable()) << c.what << ": " << check.fatal;
        LevelPacksConfig config;
        ASSERT_TRUE(config.Load(Resources(assets))) << c.what;
        EXPECT_EQ(config.GetLevel(0, 0), nullptr) << c.what << ": the slot is empty";
        EXPECT_NE(config.GetLevel(0, 1), nullptr) << c.what << ": the next level is kept";
        EXPECT_EQ(log.Count("[LevelPacks] Skipped: "), 1) << c.what;
        EXPECT_TRUE(log.Contains(c.told)) << c.what;
    }
}

TEST_F(AssetCheckTest, TheGameShowsTheErrorScreenAndFailsHeadless) {
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* reason;
    } cases[] = {
        {"garbage pack file", [&] { Write("levelpacks/levelpacks.json", "garbage"); },
         "The level packs could not be read"},
        {"empty tile sprites",
         [&] {
             // Only the sprites whose names start with conn_ are emptied; the others stay whole,
             // and that is already enough to stop the game.
             for (const auto& file : fs::directory_iterator(assets / "sprites"))
                 if (file.path().filename().string().starts_with("conn_")) fs::resize_file(file.path(), 0);
         },
         "The tile sprites in '"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        fs::remove_all(assets);
        fs::copy(VORA_ASSETS_DIR, assets, fs::copy_options::recursive);
        c.damage();
        // Set once the title has been seen in some frame and kept from then on, because the hook
        // runs every frame and the screen need not be there in the first one.
        bool titleShown = false;
        std::string reasonShown;
        GamePlatform platform;
        const int code = RunGame(4, platform, [&](Application& app) {
            const SceneManager& scenes = app.GetEngine().Scenes();
            SceneObject* title = FindObjectOnScreen(scenes, "AssetErrorCanvas/Title");
            titleShown = titleShown || (title && title->GetComponent<UiText>()->text == kAssetErrorTitle);
            if (SceneObject* reason = FindObjectOnScreen(scenes, "AssetErrorCanvas/Reason"))
                reasonShown = reason->GetComponent<UiText>()->text;
            // Checked in every frame, not just at the end, so a game context that appears only
            // briefly also fails the test.
            EXPECT_EQ(scenes.FindObject("FrameworkContext"), nullptr) << "the game itself does not start";
        });
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(titleShown);
        EXPECT_NE(reasonShown.find(c.reason), std::string::npos) << reasonShown;
        EXPECT_EQ(log.Count(std::string("[Assets] Nothing can be played: ") + c.reason), 1);
    }
}

// The error screen speaks the player's language from the string tables it can still read, and
// English when it cannot read them.
TEST_F(AssetCheckTest, TheErrorScreenIsInThePlayersLanguage) {
    // Written once for all cases, as the assets are not copied afresh in the loop; every run
    // therefore ends on the error screen.
    Write("levelpacks/levelpacks.json", "garbage");
    struct Case {
        const char* language;
        bool tablesBroken;
        const char* title;
        bool rightToLeft;
    };
    // The broken-tables case has to stay last: the loop does not restore LocalizationConfig.json,
    // so a case after it would get the English title too. German appears twice to show that the
    // tables alone make the difference, and "sw" covers a language that ends up with the English
    // title.
    const Case cases[] = {
        {"de", false, "Vora kann nicht starten", false},
        {"ar", false, "\u062A\u0639\u0630\u0651\u0631 \u062A\u0634\u063A\u064A\u0644 Vora", true},
        {"sw", false, kAssetErrorTitle, false},
        {"de", true, kAssetErrorTitle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        if (c.tablesBroken) Write("config/LocalizationConfig.json", "{\"languages\": 7}");
        GamePlatform platform;
        platform.options.language = c.language;
        std::string title;
        bool rightToLeft = false;
        RunGame(4, platform, [&](Application& app) {
            if (SceneObject* shown = FindObjectOnScreen(app.GetEngine().Scenes(), "AssetErrorCanvas/Title")) {
                title = shown->GetComponent<UiText>()->text;
                rightToLeft = shown->GetComponent<UiText>()->rightToLeft;
            }
        });
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(rightToLeft, c.rightToLeft);
    }
}

TEST_F(AssetCheckTest, AHeadlessRunOfTheErrorScreenEndsByItself) {
    fs::remove_all(assets / "params");
    // The pack has one entry, but it is null, so there is no usable level. With the params folder
    // gone as well, the log must also name the missing parameter sets.
    Write("levelpacks/levelpacks.json", R"({"levelPacks":[{"title":"t","levels":[null]}]})");
    GamePlatform platform;
    int64_t frames = 0;
    // The frame count passed is 0, so the run is not cut off after a few frames as in the other
    // tests; the error screen has to end it. The hook keeps the last frame number, which must be 3
    // at most.
    EXPECT_EQ(RunGame(0, platform, [&](Application& app) { frames = app.Loop().Time().frameCount; }), 1);
    EXPECT_LE(frames, 3);
    EXPECT_TRUE(log.Contains("[Assets] No parameter set could be read"));
}

TEST_F(AssetCheckTest, DamagedButPlayableAssetsStartTheGame) {
    // Four separate faults, none of them fatal: two sprites that are not tile sprites, one
    // parameter set and one level record.
    fs::remove(assets / "sprites/icon_lock.svg");
    fs::remove(assets / "sprites/medal_gold.svg");
    Write("params/02_forced.json", "not json");
    EditFirstRecord([](Json& r) { r["serializedTiles"] = Json::array(); });
    GamePlatform platform;
    // Sixty frames give the icons time to be drawn repeatedly, which makes the exact counts of one
    // below meaningful.
    ASSERT_EQ(RunGame(60, platform), 0);
    EXPECT_FALSE(log.Contains("failed to build"));
    EXPECT_EQ(log.Count("[Assets] Sprite 'icon_lock' is left out"), 1)
        << "one line, however often it is drawn";
    EXPECT_EQ(log.Count("[Assets] Sprite 'medal_gold' is left out"), 1);
    EXPECT_EQ(log.Count("[LevelPacks] Skipped: "), 1);
    // An ASSERT, because the next check dereferences the generator.
    ASSERT_NE(platform.content.levelGenerator, nullptr);
    EXPECT_EQ(platform.content.levelGenerator->generatorParameters().size(), 6u)
        << "the other sets still generate";
    // Level 1-1 is the one whose record was emptied above, so the game still opens on that slot
    // although its own record cannot be used.
    EXPECT_TRUE(log.Contains("[Gameplay] Loading level 1-1"));
}

}  // namespace
}  // namespace vora
