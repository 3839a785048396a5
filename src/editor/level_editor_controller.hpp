#pragma once
// The editor's controller: the grid, the current record and every operation the panel offers
// (generate, clear, reset and random rotation, rotation mode, play, save, load, level codes) and
// the colour number given to sources, destinations and forced-colour tiles. It lives for the
// whole editor session, so the drawing survives a round of play.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/drawing_check.hpp"
#include "editor/editor_level_view.hpp"
#include "generation/level_generator.hpp"
#include "puzzle/level_model.hpp"

namespace vora {

/// What the controller reads of the world.
struct LevelEditorSettings {
    /// Where saved levels live (assets/levels/custom).
    std::filesystem::path customLevelDir;
    /// The local time, for generated level numbers and default names.
    std::function<std::tm()> localTime;
    /// Grid size at start.
    Point2D size{6, 8};
};

/// The outcome of Save.
enum class EditorSaveResult { Saved, NeedsConfirm, Refused };

class LevelEditorController {
public:
    /// Largest colour number selectable.
    static constexpr int maxValue = 3;
    /// Seconds between two accepted colour-number changes.
    static constexpr double kColourChangeGuard = 0.3;
    /// The custom level folder, relative to the assets folder.
    static constexpr const char* kCustomLevelFolder = "levels/custom";
    /// Largest grid side the panel offers.
    static constexpr int kMaxEditorSide = 16;
    /// Edits the history keeps; the oldest goes first.
    static constexpr size_t kHistoryLimit = 1000;

    /// Colour number given to sources, destinations and forced-colour tiles.
    static inline int value = 1;
    /// The controller has started.
    static inline bool initialized = false;

    explicit LevelEditorController(LevelEditorSettings settings);
    ~LevelEditorController();
    LevelEditorController(const LevelEditorController&) = delete;
    LevelEditorController& operator=(const LevelEditorController&) = delete;

    /// Creates the grid, listens to the generator and sets `initialized`.
    void Start();

    /// The current record while a controller has started, otherwise none.
    static std::optional<SerializedLevelModel> GetCurrentLoadedLevel();

    void GenerateLevel();
    void Clear();
    void ResetRotation();
    void RandomRotation();
    /// Builds the record to play; false (with the reason in Status) when it cannot be played.
    bool Play();
    /// Back from play to the drawing, as it was; the status says so.
    void EndPlay();
    /// Saves the drawing under `levelName`; an existing file is replaced only with `replace`.
    EditorSaveResult Save(bool replace = false);
    /// Loads the current record into the grid; false when there is none or it does not fit.
    bool Load();
    /// Reads, checks and loads a saved level by name.
    bool LoadFile(const std::string& name);
    /// Names of the saved levels, sorted.
    std::vector<std::string> SavedLevels() const;
    /// Loads the level a code names.
    bool LoadCode(const std::string& code);
    /// The code of the drawing; empty when the drawing has no tile.
    std::string CurrentCode() const;
    /// What shows where the code goes while there is none: "(draw a tile)" for an empty drawing,
    /// else why the drawing has no code yet.
    std::string CodeHint() const;

    /// Runs one edit of the drawing. When it changed the drawing, the drawing as it was goes on the
    /// undo list and the redo list is emptied; edits inside an edit count as one.
    void Edit(const std::function<void()>& change);
    /// Puts the drawing back as it was before the last edit; false (and the status says so) when
    /// there is none.
    bool Undo();
    /// Does the last undone edit again; false when nothing was undone since the last edit.
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    /// A left click on a tile's centre: with a kind chosen on the tool bar it gives the tile that
    /// kind, else it turns the tile's sides (rotation mode: it turns the tile). One edit.
    void ClickCentre(EditorTile& tile, EditorMouseButton button);
    /// The kind a left click on a tile's centre gives; none: the click turns the sides.
    const std::optional<EditorTileType>& Tool() const { return tool_; }
    void SetTool(std::optional<EditorTileType> kind) { tool_ = kind; }

    /// Why the drawing cannot be played or saved yet (empty: it can), as of the last change.
    const std::vector<DrawingProblem>& Problems() const;

    bool RotationMode() const { return rotationMode_; }
    void SetRotationMode(bool on);
    /// Makes a new, empty grid of this size (1..kMaxEditorSide each side).
    void SetGridSize(Point2D size);

    /// Colour number input of one frame: the wheel's movement and the number key pressed (1..3,
    /// 0 none), at real time `now`.
    void UpdateColourNumber(double now, float wheel, int key);
    /// Sets the colour number at once (scripts); clamped to 1..maxValue.
    void SetValue(int v);

    /// Reduces a name to [A-Za-z0-9._-]; names of dots only become empty.
    static std::string SanitizeName(const std::string& name);
    /// Seconds from 1 January 2018 to `local`, as the generator's level number.
    static int32_t LevelNumberOf(const std::tm& local);
    /// A drawing that can be played: at least one source and one destination with an open side;
    /// empty when fine.
    static std::optional<std::string> PlayableProblem(const SerializedLevelModel& record);
    /// The record a level code names. A generated level is made by `generator` with the set of
    /// `sets` that has the code's id. LevelCodeError (one line) when the code cannot be read, names
    /// a set that is not among `sets` or a seed the generator rejects.
    static SerializedLevelModel RecordOfCode(const std::string& code, LevelGenerator& generator,
                                             const std::vector<LevelGeneratorParameters>& sets);
    /// Why the level of a code cannot be played as it is loaded (vora --level): what RecordOfCode
    /// refuses, a grid larger than kMaxEditorSide, the first problem the drawing check finds (what
    /// Play would refuse). None when it
    /// can be played. Generates with a generator of its own and leaves the pinned generator's
    /// state as it found it.
    static std::optional<std::string> CodePlayProblem(const std::string& code,
                                                      const std::vector<LevelGeneratorParameters>& sets);

    std::string levelName;
    int levelID = 0;
    std::optional<SerializedLevelModel> currentLoadedLevel;
    double lastTimeScroll = -1e9;
    bool playMode = false;
    Point2D size;
    EditorLevelView editorLevelView;
    /// The record handed to the gameplay scene by Play (a copy).
    std::optional<SerializedLevelModel> playRecord;
    /// Asks the panel to redraw after a colour change.
    std::function<void()> WantRepaint;

    /// The last message for the panel ("Saved ...", "SIZE MISMATCH!", ...).
    const std::string& Status() const { return status_; }
    /// True while a generated level is being searched.
    bool Generating() const { return generating_; }

private:
    void SetStatus(const std::string& text, bool error = false);
    /// The first problem of `record` as the status says it; none when it can be played.
    static std::optional<std::string> ProblemOf(const SerializedLevelModel& record);
    void OnLevelGenerated(std::unique_ptr<LevelModel>& level);
    std::filesystem::path PathOf(const std::string& name) const;

    LevelEditorSettings settings_;
    bool rotationMode_ = false;
    bool generating_ = false;
    Connection generatorConnection_;
    std::string status_;
    std::optional<EditorTileType> tool_;
    std::vector<EditorDrawing> undo_, redo_;
    int editDepth_ = 0;
    mutable std::optional<EditorDrawing> checked_;
    mutable std::vector<DrawingProblem> problems_;
};

}  // namespace vora
