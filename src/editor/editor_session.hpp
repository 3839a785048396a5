#pragma once
// One editing session: the controller and its drawing (which outlive scene loads), the panel,
// the "editor" scene that draws the grid and takes clicks, and the "EditorPlay" scene that plays
// the drawing with the gameplay scene's own pieces. Leaving play (the back key or the panel's
// back action) loads the editor again with the drawing intact.
//
//   vora --scene editor
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/editor_panel.hpp"
#include "editor/editor_tool_bar.hpp"
#include "editor/level_editor_controller.hpp"
#include "editor/level_editor_graphics_provider.hpp"
#include "engine/core/event.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/camera.hpp"
#include "gameplay/controller/gameplay_scene.hpp"

namespace vora {

class InputSystem;
class LevelPacksConfig;

inline constexpr const char* kEditorSceneName = "editor";
inline constexpr const char* kEditorPlaySceneName = "EditorPlay";

/// What the session draws and plays with; everything must outlive the session.
struct EditorServices {
    /// Tile sprites by name; empty sprites draw nothing (headless logic tests).
    SpriteSource sprites;
    std::shared_ptr<const TileSpriteConfigContainer> tileSprites;
    std::shared_ptr<const ColorConfigContainer> colors;
    /// The play scene's settings (device none: it draws on the screen).
    GameplaySceneSettings play;
    /// Where saves go.
    std::filesystem::path customLevelDir;
    std::function<std::tm()> localTime;
    /// The back key while playing returns to the editor.
    InputSystem* input = nullptr;
    Point2D gridSize{6, 8};
    /// The panel's texts and colours.
    EditorLook look;
};

/// Which part of an editor tile a click lands on.
enum class EditorTilePart { Center, N, E, S, W };

class EditorSession {
public:
    explicit EditorSession(EditorServices services);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    /// Registers "editor" and "EditorPlay" on `scenes`, which must outlive the session.
    void Register(SceneManager& scenes);

    LevelEditorController& Controller() { return controller_; }
    EditorPanel& Panel() { return panel_; }
    const LevelEditorGraphicsProvider& Graphics() const { return graphics_; }

    /// Builds the editor scene's objects (the builder of "editor").
    void BuildEditor(SceneManager& scenes);

    /// A click on a tile part; false when there is no such tile or the editor is not shown.
    bool ClickTile(int id, EditorTilePart part, EditorMouseButton button);
    /// A click at a screen pixel, through the editor camera; false when it lands on no tile.
    bool ClickAt(float x, float y, EditorMouseButton button);
    /// The screen pixel of a tile part's centre; none while the editor is not shown.
    std::optional<FPoint> ScreenPointOf(int id, EditorTilePart part) const;
    /// The panel the game draws while the editor is shown; none otherwise.
    EditorToolBar* ToolBar() const { return toolBar_; }
    /// True when a press at this screen pixel lands on the panel the game draws (its buttons
    /// take it through the input system), not on the grid.
    bool PanelAt(float x, float y) const;
    /// The colour number input of one frame (wheel movement, number key 1..3 or 0).
    void ColourInput(float wheel, int key);

    /// True while the play scene shows the drawing.
    bool Playing() const { return playing_; }
    /// True while the editor scene is shown.
    bool Editing() const { return camera_ != nullptr; }
    /// The record the play scene plays (its own copy), none outside play.
    const SerializedLevelModel* PlayedRecord() const;
    /// The level being played has been won.
    bool PlayWon() const;

    /// Parses "center", "n", "e", "s", "w".
    static std::optional<EditorTilePart> ParsePart(const std::string& text);
    /// Parses "left", "right", "middle".
    static std::optional<EditorMouseButton> ParseButton(const std::string& text);

private:
    class EditorBehaviour;
    class PlayBehaviour;

    void BuildPlay(SceneManager& scenes);
    void StartPlay();
    void BackToEditor();
    void FitCamera();

    EditorServices services_;
    LevelEditorController controller_;
    LevelEditorGraphicsProvider graphics_;
    EditorPanel panel_;
    SceneManager* scenes_ = nullptr;
    Camera* camera_ = nullptr;
    SceneObject* gridRoot_ = nullptr;
    EditorToolBar* toolBar_ = nullptr;
    bool playing_ = false;
    float pendingWheel_ = 0;
    int pendingKey_ = 0;
    /// The play scene's level entry: a copy of the drawing, replaced on every play.
    std::shared_ptr<LevelPacksConfig> playConfig_;
    Connection back_;
};

}  // namespace vora
