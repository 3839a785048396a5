// The controller's operations: save (names, replace confirmation, one name per save, atomic
// writes, refusals), load (checked files, mismatches), play, level codes, the panel's calls and the
// scripts' text actions, and the sprites the tiles are drawn with.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "editor/editor_imgui.hpp"
#include "editor/editor_panel.hpp"
#include "editor/editor_script_commands.hpp"
#include "editor/level_editor_controller.hpp"
#include "editor/level_editor_graphics_provider.hpp"
#include "generation/level_code.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "puzzle/level_record_check.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

// Runs the controller on a scratch folder and a fixed clock, first directly, then through the
// panel and the script actions that sit on top of it. Clicks build a drawing in the controller's
// level view; saving, playing and level codes work on the record made from it, and a refused call
// returns its failure and leaves the reason in Status(). Edits made through the controller enter
// the undo history, while clicks on a tile itself do not. The colour number is static, so tests
// that change it set it back to 1. Name reduction, shortcut keys and tile sprites are checked
// without the fixture.
class EditorController : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not see each other's files.
        dir = testing::TestScratch("level_editor_controller_test") /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder is removed and not made again: a save has to create it, and one test checks
        // that a refused save does not.
        std::filesystem::remove_all(dir);
        LevelEditorSettings settings;
        settings.customLevelDir = dir;
        // The callback reads the field at each call, so the time can be filled in after it is set.
        settings.localTime = [this] { return now; };
        settings.size = {3, 3};
        // The time is fixed because unnamed saves are named after it. std::tm counts years from
        // 1900 and months from 0.
        now.tm_year = 126;  // 2026-12-24 20:35:00
        now.tm_mon = 11;
        now.tm_mday = 24;
        now.tm_hour = 20;
        now.tm_min = 35;
        controller = std::make_unique<LevelEditorController>(settings);
        controller->Start();
    }

    // A source at (0,0) open north into a destination at (0,1) open south.
    void DrawPlayable() {
        EditorTile& source = *controller->editorLevelView.TileAt({0, 0});
        source.OnSideClicked(Point2D::N);
        source.OnCenterClicked(EditorMouseButton::Right);
        EditorTile& destination = *controller->editorLevelView.TileAt({0, 1});
        destination.OnSideClicked(Point2D::S);
        destination.OnCenterClicked(EditorMouseButton::Right);
        destination.OnCenterClicked(EditorMouseButton::Right);
    }

    std::filesystem::path dir;
    std::tm now{};
    // Declared after the time its clock callback reads, so it is destroyed before it.
    std::unique_ptr<LevelEditorController> controller;
};

TEST_F(EditorController, PlayAndSaveNeedASourceAndADestination) {
    // With nothing drawn the refusal speaks of a missing level; once a source is there, it names
    // the part still lacking.
    EXPECT_FALSE(controller->Play());
    EXPECT_EQ(controller->Status(), "No level specified.");
    EditorTile& source = *controller->editorLevelView.TileAt({0, 0});
    source.OnSideClicked(Point2D::N);
    source.OnCenterClicked(EditorMouseButton::Right);
    EXPECT_FALSE(controller->Play());
    EXPECT_EQ(controller->Save(), EditorSaveResult::Refused);
    EXPECT_EQ(controller->Status(), "A level needs a destination.");
    // The panel says so before any press.
    EXPECT_EQ(controller->Problems(), (std::vector<DrawingProblem>{{DrawingProblem::Kind::NoDestination}}));
    // The refused save has not even created the folder.
    EXPECT_FALSE(std::filesystem::exists(dir));
    // Without this the side click in DrawPlayable would close the source's north side, which is
    // already open.
    controller->Clear();
    DrawPlayable();
    ASSERT_TRUE(controller->Play());
    ASSERT_TRUE(controller->playRecord);
    EXPECT_EQ(controller->playRecord->serializedTiles.size(), 2u);
    // The level being played is reached through a static call, so code without the controller at
    // hand can ask for it.
    EXPECT_TRUE(LevelEditorController::GetCurrentLoadedLevel());
    EXPECT_EQ(controller->Status(), "Playing the drawing.");
    // Back from play the status no longer says it plays.
    controller->EndPlay();
    EXPECT_FALSE(controller->playMode);
    EXPECT_EQ(controller->Status(), "Back to the drawing.");
}

// Where the code goes: a hint for an empty drawing, the reason while tiles are drawn but no code
// can be made, nothing once there is a code.
TEST_F(EditorController, TheCodeHintFollowsTheDrawing) {
    EXPECT_EQ(controller->CodeHint(), "(draw a tile)");
    EditorTile& tile = *controller->editorLevelView.TileAt({0, 0});
    // A plain tile with one open side counts as drawn, but it is neither source nor destination,
    // so the hint changes from asking for a tile to giving the reason.
    tile.OnSideClicked(Point2D::N);
    EXPECT_EQ(controller->CurrentCode(), "");
    EXPECT_EQ(controller->CodeHint(),
              "(no code yet: A level needs at least one source and one destination.)");
    // Clears the open north side, which DrawPlayable would otherwise toggle shut.
    controller->Clear();
    DrawPlayable();
    EXPECT_NE(controller->CurrentCode(), "");
    EXPECT_EQ(controller->CodeHint(), "");
}

TEST_F(EditorController, SavesNeverReplaceSilently) {
    DrawPlayable();
    // Unnamed saves take the minute's name; a second one in the same minute the next suffix.
    ASSERT_EQ(controller->Save(), EditorSaveResult::Saved);
    EXPECT_EQ(controller->levelName, "261224-2035");
    // The first save left its name in the field. Emptying it makes the next save unnamed again;
    // otherwise it would ask to replace the file just written.
    controller->levelName.clear();
    ASSERT_EQ(controller->Save(), EditorSaveResult::Saved);
    EXPECT_EQ(controller->levelName, "261224-2035-2");
    // A name that exists asks first, and is replaced only when told.
    controller->levelName = "261224-2035";
    // A third drawn tile tells the new file from the old: the count on disk stays 2 while the save
    // waits for an answer and becomes 3 once it is confirmed.
    controller->editorLevelView.TileAt({2, 2})->OnSideClicked(Point2D::W);
    EXPECT_EQ(controller->Save(), EditorSaveResult::NeedsConfirm);
    EXPECT_EQ(LoadLevelRecordFile((dir / "261224-2035.json").string()).serializedTiles.size(), 2u);
    EXPECT_EQ(controller->Save(true), EditorSaveResult::Saved);
    EXPECT_EQ(LoadLevelRecordFile((dir / "261224-2035.json").string()).serializedTiles.size(), 3u);
    // Names are listed without their extension.
    EXPECT_EQ(controller->SavedLevels(), (std::vector<std::string>{"261224-2035", "261224-2035-2"}));
    // A save goes through a temporary file, so a leftover would show here as an entry with another
    // extension.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().extension(), ".json") << "a temporary file was left: " << entry.path();
    // Clear forgets the name, so the next save cannot land on the old file.
    controller->Clear();
    EXPECT_TRUE(controller->levelName.empty());
}

// Separators, colons and spaces are dropped while dots, dashes and underscores stay. The path with
// two parent steps thus keeps its four dots and becomes one plain file name, and a bare pair of
// dots becomes an empty name.
TEST(EditorNames, AreReducedToSafeCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"my level 1", "mylevel1"}, {"../../etc/passwd", "....etcpasswd"}, {"..", ""},
        {"a/b\\c:d", "abcd"},       {"ok_name-2.v1", "ok_name-2.v1"},      {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LevelEditorController::SanitizeName(in), out) << in;
}

TEST_F(EditorController, LoadingChecksTheFileAndTheGridSize) {
    DrawPlayable();
    controller->levelName = "two";
    ASSERT_EQ(controller->Save(), EditorSaveResult::Saved);
    // Empties the drawing, so the two tiles counted below can come from nowhere but the file.
    controller->Clear();
    ASSERT_TRUE(controller->LoadFile("two"));
    EXPECT_EQ(controller->levelName, "two");
    EXPECT_EQ(controller->editorLevelView.CreateLevel().serializedTiles.size(), 2u);

    // Written by hand, because the editor has no way to draw a tile of type 9. The record check
    // has to name the bad value in the status.
    std::ofstream(dir / "broken.json") << R"({"size":{"x":3,"y":3},"serializedTiles":[{"tileType":9}]})";
    EXPECT_FALSE(controller->LoadFile("broken"));
    EXPECT_NE(controller->Status().find("tile type 9"), std::string::npos) << controller->Status();
    SerializedLevelModel large;
    // The record is well formed and fails on size alone, 5x5 against the 3x3 grid.
    large.size = {5, 5};
    large.serializedTiles.push_back({{0, 0}, 0, TileType::Source, 0, {ConnectionLayer(1, 1, {Point2D::N})}});
    std::ofstream(dir / "large.json") << ToJson(large).dump();
    EXPECT_FALSE(controller->LoadFile("large"));
    EXPECT_EQ(controller->Status(), "SIZE MISMATCH!");
    // A level named two does exist, but a name written as a path does not lead to it.
    EXPECT_FALSE(controller->LoadFile("../two"));
    EXPECT_FALSE(controller->LoadFile("missing"));
}

// A name taken by something that is no regular file is neither replaced nor read: the save says
// what is there, and a pipe is refused at once instead of blocking the editor.
TEST_F(EditorController, SaveAndLoadRefuseANameThatIsNoRegularFile) {
    // The drawing itself could be saved, so a refusal below can come from nothing but the name.
    DrawPlayable();
    std::filesystem::create_directories(dir / "folder.json");
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // The status calls this a symbolic link and not a device, so the entry itself is examined and
    // the link is not followed.
    std::filesystem::create_symlink("/dev/null", dir / "device.json");
    const std::pair<const char*, const char*> cases[] = {
        {"folder", "folder.json: is a folder, not a regular file"},
        {"pipe", "pipe.json: is a pipe, not a regular file"},
        {"device", "device.json: is a symbolic link, not a regular file"},
    };
    for (const auto& [name, reason] : cases) {
        // Permission to replace makes no difference here: it covers an existing level file, not a
        // folder, pipe or link.
        for (const bool replace : {false, true}) {
            controller->levelName = name;
            EXPECT_EQ(controller->Save(replace), EditorSaveResult::Refused) << name;
            EXPECT_NE(controller->Status().find(reason), std::string::npos)
                << name << ": " << controller->Status();
        }
        EXPECT_FALSE(controller->LoadFile(name));
        // Loading gives a shorter reason than saving and does not say what the entry is.
        EXPECT_NE(controller->Status().find("is not a regular file"), std::string::npos)
            << controller->Status();
    }
    // All three entries are still what they were, so no save put a file in their place.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "device.json"));
    // The three names end in .json, yet none is offered as a saved level.
    EXPECT_TRUE(controller->SavedLevels().empty());
}

TEST_F(EditorController, CodesOfTheDrawingLoadBackAndBadCodesSayWhy) {
    // An empty drawing has no code, and asking for one is no error.
    EXPECT_EQ(controller->CurrentCode(), "");
    DrawPlayable();
    const std::string code = controller->CurrentCode();
    ASSERT_EQ(code.rfind("R1-", 0), 0u);
    // The drawing is kept as text before it is cleared, so the comparison covers every field that
    // is written.
    const std::string before = ToJsonText(controller->editorLevelView.CreateLevel());
    controller->Clear();
    ASSERT_TRUE(controller->LoadCode(code));
    EXPECT_EQ(ToJsonText(controller->editorLevelView.CreateLevel()), before);
    // The prefix is three characters long, so substr(4) also drops the first character of the
    // packed record, and the damaged code has to be refused.
    EXPECT_FALSE(controller->LoadCode("R1-" + code.substr(4)));
    EXPECT_NE(controller->Status().find("Level code:"), std::string::npos);
    // A V1 code holds a set and a seed instead of the level itself, so it needs a generator to
    // rebuild the level.
    EXPECT_FALSE(controller->LoadCode("V1-0-1"));  // no generator yet
    EXPECT_NE(controller->Status().find("parameter set 0 is not loaded (no set is)"), std::string::npos)
        << controller->Status();

    // With the shipped sets a code plays its own set's level, never another set's in its place.
    LevelGeneratorWrapper wrapper(LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params"));
    // Nothing hands the wrapper to the controller; constructing it is enough for V1 codes to work.
    EXPECT_TRUE(controller->LoadCode("V1-1-5")) << controller->Status();
    EXPECT_FALSE(controller->LoadCode("V1-999-1"));
    EXPECT_NE(controller->Status().find("parameter set 999 is not loaded (loaded: 0, 1, 2, 3, 4, 5, 6)"),
              std::string::npos)
        << controller->Status();
    // Set 4 is loaded this time; it is the seed that the generator turns down, and the status says
    // which of the two was at fault.
    EXPECT_FALSE(controller->LoadCode("V1-4-0"));
    EXPECT_NE(controller->Status().find("seed 0 of parameter set 4 is rejected"), std::string::npos)
        << controller->Status();
}

// Every kind of edit is undone to the drawing exactly as it was and redone to the drawing it made;
// a new edit empties the redo list, and an edit that changes nothing is not one.
TEST_F(EditorController, UndoAndRedoEveryEdit) {
    DrawPlayable();
    // The reference is used by the first four edits alone. They have to stay ahead of the grid
    // change, since a 5x2 grid has no cell (2, 2).
    EditorTile& corner = *controller->editorLevelView.TileAt({2, 2});
    // Taken before the edits, so it holds the 3x3 drawing. It is loaded last, when the grid is
    // 5x2, and has to succeed there, unlike a level file too large for its grid.
    const std::string code = controller->CurrentCode();
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"a side", [&] { controller->Edit([&] { corner.OnSideClicked(Point2D::W); }); }},
        {"the next kind", [&] { controller->ClickCentre(corner, EditorMouseButton::Right); }},
        {"the sides turned", [&] { controller->ClickCentre(corner, EditorMouseButton::Left); }},
        {"a kind from the tool bar",
         [&] {
             // The tool is put away again after the click, so later left clicks on a centre turn
             // the sides as before.
             controller->SetTool(EditorTileType::Bridge);
             controller->ClickCentre(corner, EditorMouseButton::Left);
             controller->SetTool(std::nullopt);
         }},
        {"random rotation", [&] { controller->RandomRotation(); }},
        {"reset rotation", [&] { controller->ResetRotation(); }},
        {"clear", [&] { controller->Clear(); }},
        {"a new grid",
         [&] {
             controller->SetGridSize({5, 2});
         }},
        {"a level code", [&] { ASSERT_TRUE(controller->LoadCode(code)); }},
    };
    // Entry i is the drawing after i edits and entry 0 the one before the first, so nine edits
    // leave ten snapshots.
    std::vector<EditorDrawing> made{controller->editorLevelView.Snapshot()};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        e.edit();
        made.push_back(controller->editorLevelView.Snapshot());
        // An edit that changed nothing would not be recorded, and the undo steps below would no
        // longer line up with the snapshots.
        EXPECT_NE(made.back(), made[made.size() - 2]);
    }
    for (size_t i = made.size() - 1; i > 0; --i) {
        SCOPED_TRACE(edits[i - 1].what);
        ASSERT_TRUE(controller->Undo());
        EXPECT_EQ(controller->editorLevelView.Snapshot(), made[i - 1]);
        // The controller's own size has to follow the drawing back, which matters when the grid
        // change is undone.
        EXPECT_EQ(controller->size, made[i - 1].size);
    }
    // DrawPlayable clicked the tiles directly, so the history holds the nine edits and a tenth
    // undo finds nothing.
    EXPECT_FALSE(controller->Undo());
    EXPECT_EQ(controller->Status(), "Nothing to undo.");
    for (size_t i = 1; i < made.size(); ++i) {
        ASSERT_TRUE(controller->Redo());
        EXPECT_EQ(controller->editorLevelView.Snapshot(), made[i]) << edits[i - 1].what;
    }
    EXPECT_FALSE(controller->Redo());

    // A new edit after an undo drops what could have been redone; a click that changes nothing
    // (a middle click on a plain tile) is no edit.
    ASSERT_TRUE(controller->Undo());
    const EditorDrawing undone = controller->editorLevelView.Snapshot();
    // The tile is looked up afresh because undo and redo have passed through grids of other sizes.
    controller->Edit([&] { controller->editorLevelView.TileAt({0, 0})->OnSideClicked(Point2D::E); });
    EXPECT_FALSE(controller->CanRedo());
    controller->ClickCentre(*controller->editorLevelView.TileAt({0, 0}), EditorMouseButton::Middle);
    // One undo has to be enough. Had the middle click been recorded, this would take back that
    // click and leave the east side open.
    ASSERT_TRUE(controller->Undo());
    EXPECT_EQ(controller->editorLevelView.Snapshot(), undone);
}

// Play and back leave the history alone: the drawing played is undone afterwards like any other.
TEST_F(EditorController, TheHistoryOutlivesARoundOfPlay) {
    // Wrapping the helper in Edit turns its five clicks into one step, so the single undo below
    // removes the whole drawing.
    controller->Edit([this] { DrawPlayable(); });
    const EditorDrawing drawn = controller->editorLevelView.Snapshot();
    ASSERT_TRUE(controller->Play());
    controller->EndPlay();
    // Compared before the undo, to show that the round of play itself changed no tile.
    EXPECT_EQ(controller->editorLevelView.Snapshot(), drawn);
    ASSERT_TRUE(controller->Undo());
    EXPECT_NE(controller->editorLevelView.Snapshot(), drawn);
    ASSERT_TRUE(controller->Redo());
    EXPECT_EQ(controller->editorLevelView.Snapshot(), drawn);
}

TEST_F(EditorController, TheHistoryKeepsTheLastEdits) {
    EditorTile& tile = *controller->editorLevelView.TileAt({1, 1});
    const size_t edits = LevelEditorController::kHistoryLimit + 5;
    // Each click toggles the same side, so every edit changes the drawing and is recorded.
    for (size_t i = 0; i < edits; ++i) controller->Edit([&] { tile.OnSideClicked(Point2D::N); });
    size_t undone = 0;
    while (controller->Undo()) ++undone;
    // The five oldest edits were dropped to stay within the limit; the later ones can all be
    // undone.
    EXPECT_EQ(undone, LevelEditorController::kHistoryLimit);
}

// A kind chosen on the tool bar is given by a left click on the centre (a bridge or crossroads
// opening the four sides it needs); rotation mode still turns the tile, and the right click still
// cycles the kinds.
TEST_F(EditorController, AToolGivesItsKindOnALeftClick) {
    EditorTile& tile = *controller->editorLevelView.TileAt({1, 1});
    tile.OnSideClicked(Point2D::N);
    // The destination given by the tool takes its colour from this shared number.
    LevelEditorController::value = 2;
    controller->SetTool(EditorTileType::Destination);
    controller->ClickCentre(tile, EditorMouseButton::Left);
    EXPECT_EQ(tile.type, EditorTileType::Destination);
    EXPECT_EQ(tile.targetValue, 2);
    // A destination is content with the one open side, so the tool leaves the sides alone.
    EXPECT_EQ(tile.OpenCount(), 1);
    // The right click goes on from the tile's present kind, Destination to Wifi, and not from the
    // chosen tool. Wifi has no colour, so the value drops to 0.
    controller->ClickCentre(tile, EditorMouseButton::Right);
    EXPECT_EQ(tile.type, EditorTileType::Wifi);
    EXPECT_EQ(tile.targetValue, 0);
    controller->SetTool(EditorTileType::Crossroads);
    controller->ClickCentre(tile, EditorMouseButton::Left);
    EXPECT_EQ(tile.type, EditorTileType::Crossroads);
    // Crossroads need four sides; the tool opens the three that were closed, where the right-click
    // cycle would have skipped the kind.
    EXPECT_EQ(tile.OpenCount(), 4);
    // Rotation mode comes before the tool: with Crossroads still chosen, the click adds a quarter
    // turn and keeps the kind.
    controller->SetRotationMode(true);
    controller->ClickCentre(tile, EditorMouseButton::Left);
    EXPECT_EQ(tile.rotation, 1);
    EXPECT_EQ(tile.type, EditorTileType::Crossroads);
    LevelEditorController::value = 1;
}

TEST(EditorKeys, UndoRedoAndColoursByTheirKeys) {
    // Either Ctrl key works, and Shift turns undo into redo but does nothing without Ctrl. Num
    // Lock has to be ignored, or the colour keys would stop working while it is on; Ctrl with a
    // digit is no colour key.
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        EditorKeyCommand command;
    } cases[] = {
        {SDLK_z, KMOD_LCTRL, EditorKeyCommand::Undo},
        {SDLK_z, KMOD_RCTRL, EditorKeyCommand::Undo},
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, EditorKeyCommand::Redo},
        {SDLK_y, KMOD_LCTRL, EditorKeyCommand::Redo},
        {SDLK_z, KMOD_NONE, EditorKeyCommand::None},
        {SDLK_z, KMOD_LSHIFT, EditorKeyCommand::None},
        {SDLK_2, KMOD_NONE, EditorKeyCommand::Colour2},
        {SDLK_3, KMOD_NUM, EditorKeyCommand::Colour3},
        {SDLK_1, KMOD_LCTRL, EditorKeyCommand::None},
        {SDLK_4, KMOD_NONE, EditorKeyCommand::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorKeyOf(c.key, c.modifiers), c.command) << SDL_GetKeyName(c.key) << " " << c.modifiers;
}

TEST(EditorLevelNumber, CountsSecondsFromTheStartOf2018) {
    // Zeroing the struct sets the month to January and the time to midnight, so year and day are
    // all that is left to fill in.
    std::tm t{};
    t.tm_year = 118;
    t.tm_mday = 1;
    EXPECT_EQ(LevelEditorController::LevelNumberOf(t), 0);
    t.tm_mday = 2;
    t.tm_hour = 1;
    t.tm_sec = 5;
    // One full day, one hour and five seconds: 90005.
    EXPECT_EQ(LevelEditorController::LevelNumberOf(t), 86400 + 3600 + 5);
}

TEST_F(EditorController, PanelCallsReachTheControllerAndRefuseValuesOutOfRange) {
    int plays = 0;
    // The first hook is what the panel calls to start play, counted here; the other is left empty.
    EditorPanel panel(*controller, EditorPanel::Hooks{[&plays] { ++plays; }, {}});
    EXPECT_TRUE(panel.SetGridSize(4, 5));
    EXPECT_EQ(controller->editorLevelView.size, (Point2D{4, 5}));
    // The panel keeps its own copy of the size for its fields, which has to follow the change.
    EXPECT_EQ(panel.gridWidth, 4);
    EXPECT_FALSE(panel.SetGridSize(0, 5));
    // One side out of range is enough to refuse the pair; the 2 is not applied on its own.
    EXPECT_FALSE(panel.SetGridSize(17, 2));
    EXPECT_NE(panel.Status().find("A grid size is WxH, each 1 to 16."), std::string::npos);
    EXPECT_EQ(controller->editorLevelView.size, (Point2D{4, 5}));
    EXPECT_TRUE(panel.SetColour(2));
    EXPECT_EQ(LevelEditorController::value, 2);
    EXPECT_FALSE(panel.SetColour(4));
    EXPECT_EQ(LevelEditorController::value, 2);
    panel.Play();
    // The controller refused the empty drawing, so the hook must not run and start a game without
    // a level.
    EXPECT_EQ(plays, 0);
    EXPECT_NE(panel.Status().find("No level specified."), std::string::npos);
    DrawPlayable();
    panel.Play();
    EXPECT_EQ(plays, 1);
    panel.SetName("first one");
    // The field shows the reduced name, so the player sees the name the file will get.
    EXPECT_EQ(panel.nameField, "firstone");
    panel.Save();
    EXPECT_FALSE(panel.ConfirmingReplace());
    panel.Save();
    // The first save wrote the file, so the second finds the name taken and waits for an answer.
    EXPECT_TRUE(panel.ConfirmingReplace());
    panel.Cancel();
    EXPECT_FALSE(panel.ConfirmingReplace());
    // After Cancel there is nothing to replace; the save has to be asked for again before Replace
    // works.
    EXPECT_FALSE(panel.Replace());
    panel.Save();
    EXPECT_TRUE(panel.Replace());
    EXPECT_EQ(panel.SavedLevels(), std::vector<std::string>{"firstone"});
    // Any other call drops a waiting save.
    panel.Save();
    EXPECT_TRUE(panel.ConfirmingReplace());
    // Were the waiting save kept, a later Replace would write a drawing changed since the question
    // was asked.
    panel.ResetRotation();
    EXPECT_FALSE(panel.Replace());
    panel.SetRotationMode(true);
    EXPECT_TRUE(controller->RotationMode());
    // The mode is stored in the tiles as well, since each one decides for itself what a click
    // does.
    EXPECT_TRUE(controller->editorLevelView.tiles[0]->rotationMode);
    panel.Clear();
    EXPECT_TRUE(panel.nameField.empty());
    EXPECT_TRUE(panel.Code().empty());
    LevelEditorController::value = 1;
}

TEST_F(EditorController, ScriptActionsReadTheirTextArgumentsAndSayWhyTheyFail) {
    EditorPanel panel(*controller, EditorPanel::Hooks{});
    struct Case {
        std::string action, argument;
        bool ok;
        std::string error;  // a part of the reason
    };
    // The rows run in order on one panel, so later ones depend on earlier ones. The grid row is
    // the single entry in the history: colour, mode, name and tool are not recorded, so the first
    // undo takes back the grid and the second finds nothing.
    const Case cases[] = {
        {"grid", "4x5", true, ""},
        {"grid", "0x5", false, "A grid size is WxH, each 1 to 16."},
        {"grid", "17x2", false, "A grid size is WxH, each 1 to 16."},
        {"grid", "4", false, "A grid size is WxH"},
        {"grid", "4x", false, "A grid size is WxH"},
        {"grid", "ax5", false, "A grid size is WxH"},
        {"grid", "4x5x6", false, "A grid size is WxH"},
        {"colour", "2", true, ""},
        {"colour", "4", false, "A colour number is 1 to 3."},
        {"colour", "2a", false, "A colour number is 1 to 3."},
        {"colour", "", false, "A colour number is 1 to 3."},
        {"rotation-mode", "on", true, ""},
        {"rotation-mode", "sideways", false, "rotation-mode takes on or off."},
        {"rotation-mode", "", true, ""},  // flips it back off
        {"replace", "", false, "Nothing waits to be replaced."},
        {"name", "a b", true, ""},
        {"tool", "forced-colour", true, ""},
        {"tool", "none", true, ""},
        {"tool", "Source", false, "tool takes none or a kind"},
        {"undo", "", true, ""},  // the grid of the first case
        {"undo", "", false, "Nothing to undo."},
        {"redo", "", true, ""},
        {"redo", "", false, "Nothing to redo."},
        {"fly", "", false, "unknown editor action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + " " + c.argument);
        std::string error;
        EXPECT_EQ(RunEditorAction(panel, c.action, c.argument, error), c.ok);
        // The error text is checked on failing rows alone; what it holds after a success is left
        // open.
        if (!c.ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // The redo row brought the 4x5 grid back, and the refused sizes left no trace.
    EXPECT_EQ(controller->editorLevelView.size, (Point2D{4, 5}));
    EXPECT_EQ(LevelEditorController::value, 2);
    // Switched on, left on by the refused word, then flipped off by the empty argument.
    EXPECT_FALSE(controller->RotationMode());
    EXPECT_EQ(panel.nameField, "ab");
    LevelEditorController::value = 1;
}

TEST(EditorGraphics, SideSpritesAreFoundByQuarterTurns) {
    auto sprites = std::make_shared<TileSpriteConfigContainer>(
        TileSpriteConfigContainer::Load(std::string(VORA_ASSETS_DIR) + "/visual/tile_sprites.json"));
    auto colours = std::make_shared<ColorConfigContainer>(
        ColorConfigContainer::Load(std::string(VORA_ASSETS_DIR) + "/visual/color_configs.json"));
    LevelEditorGraphicsProvider graphics(sprites, colours);
    // One turn moves the last digit to the front, the same as a quarter turn clockwise of the open
    // sides.
    EXPECT_EQ(LevelEditorGraphicsProvider::TurnCode("1100"), "0110");
    EXPECT_EQ(LevelEditorGraphicsProvider::TurnCode("0001"), "1000");
    struct Case {
        std::array<bool, 4> open;
        std::string sprite;
        float angle;
    };
    // Few sprites cover all layouts: the code is turned until a sprite of that name exists, and n
    // turns give an angle of 90 * n - 360, or 0 with no turn. For example 0110 goes to 0011, 1001
    // and 1100, three turns, so -90.
    const std::vector<Case> cases = {
        {{true, true, false, false}, "conn_1100_off", 0.0f},
        {{false, true, true, false}, "conn_1100_off", -90.0f},   // 0110 matches after three turns
        {{false, false, true, true}, "conn_1100_off", -180.0f},  // 0011 after two
        {{true, false, false, true}, "conn_1100_off", -270.0f},  // 1001 after one
        {{false, true, false, true}, "conn_1010_off", -270.0f},
    };
    for (const Case& c : cases) {
        const auto found = graphics.GetConnectionsSpriteWithRotation(EditorTileType::Standard, c.open);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, c.sprite);
        EXPECT_FLOAT_EQ(found->angle, c.angle) << c.sprite;
    }
    // With no side open there is no sprite to draw, so the result is empty.
    EXPECT_FALSE(
        graphics.GetConnectionsSpriteWithRotation(EditorTileType::Standard, {false, false, false, false}));
    // For a bridge the sides passed in do not matter, as the empty list shows; the last argument,
    // its orientation, sets the angle.
    EXPECT_FLOAT_EQ(graphics.GetConnectionsSpriteWithRotation(EditorTileType::Bridge, {}, 1)->angle, -180.0f);
    // The two halves are drawn where the record puts them: N+E and S+W for odd orientations,
    // N+W and S+E for even ones.
    EXPECT_FLOAT_EQ(graphics.GetConnectionsSpriteWithRotation(EditorTileType::Crossroads, {}, 1)->angle,
                    0.0f);
    EXPECT_FLOAT_EQ(graphics.GetConnectionsSpriteWithRotation(EditorTileType::Crossroads, {}, 0)->angle,
                    90.0f);
    EXPECT_EQ(graphics.GetSecondConnectionsSprite(EditorTileType::Bridge, 1)->name, "multi_bridge_under_off");
    // The lower half has the same angle as the upper one above, so the two strips stay crossed at
    // a right angle.
    EXPECT_FLOAT_EQ(graphics.GetSecondConnectionsSprite(EditorTileType::Bridge, 1)->angle, -180.0f);
    EXPECT_EQ(graphics.GetSecondConnectionsSprite(EditorTileType::Crossroads, 0)->name,
              "multi_corner_sw_off");
    // A star has one layer of sides, so there is no second sprite.
    EXPECT_FALSE(graphics.GetSecondConnectionsSprite(EditorTileType::Star, 0));
    EXPECT_EQ(graphics.GetSpecialSprite(EditorTileType::Source), "source_background");
    EXPECT_EQ(graphics.GetSpecialSprite(EditorTileType::Bridge), "");
    // A destination is tinted by its colour number, while Wifi ignores the number and stays white,
    // in line with its target value of 0.
    EXPECT_EQ(graphics.GetTileColor(EditorTileType::Destination, 2), colours->colorConfigs[0].OnColor(2));
    EXPECT_EQ(graphics.GetTileColor(EditorTileType::Wifi, 2), Color::White());
}

}  // namespace
}  // namespace vora
