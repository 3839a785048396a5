#pragma once
// The editor's panel without its drawing: the name, grid size and code fields, the replace
// confirmation and one call for every button. The window draws it with Dear ImGui and calls these;
// the script commands (editor_script_commands) read their text arguments and call the same.
// A call with a value out of range changes nothing, returns false and says why in Status().
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/level_editor_controller.hpp"

namespace vora {

class EditorPanel {
public:
    /// What the panel asks of the scenes: open the play scene, come back to the editor.
    struct Hooks {
        std::function<void()> startPlay;
        std::function<void()> backToEditor;
    };

    EditorPanel(LevelEditorController& controller, Hooks hooks);

    /// Clears the grid and asks the generator for a level to touch up.
    void Generate();
    /// Closes every tile; the name is forgotten.
    void Clear();
    void ResetRotation();
    void RandomRotation();
    /// Clicks turn tiles (on) or open and close sides (off).
    void SetRotationMode(bool on);
    /// Plays the drawing when it is playable (else the controller says why).
    void Play();
    /// Saves under the name field; an existing file waits for Replace or Cancel.
    void Save();
    /// Replaces the file the last save found; false when no save waits.
    bool Replace();
    /// Drops the waiting save.
    void Cancel();
    /// Loads a saved level by name.
    void Load(const std::string& name);
    /// Sets the name field, reduced to safe characters.
    void SetName(const std::string& name);
    /// A new empty grid of 1..kMaxEditorSide cells a side; the name is forgotten.
    bool SetGridSize(int width, int height);
    /// The colour number of new sides, 1..maxValue.
    bool SetColour(int colour);
    /// Loads a level code (the controller says why a bad one fails).
    void LoadCode(const std::string& code);
    /// Leaves the play scene for the editor.
    void Back();
    /// Undoes the last edit of the drawing (Ctrl+Z); false when there is none.
    bool Undo();
    /// Does the last undone edit again (Ctrl+Shift+Z); false when there is none.
    bool Redo();
    /// Chooses the kind a click on a tile's centre gives (none: the click turns the sides).
    void SetTool(std::optional<EditorTileType> kind);
    /// The tool bar's press on a kind: chooses it, or, when it is already chosen, goes back to
    /// turning the sides.
    void ToggleTool(EditorTileType kind);

    /// A save waits for the answer to "replace?".
    bool ConfirmingReplace() const { return confirmReplace_; }
    /// The line under the buttons: the controller's last message, or the panel's own.
    const std::string& Status() const;
    /// The code of the drawing (refreshed on every change by Refresh).
    const std::string& Code() const { return code_; }
    /// Saved level names, read again after saves and on Refresh.
    const std::vector<std::string>& SavedLevels() const { return saved_; }
    /// Reads the code and the saved list again.
    void Refresh();

    std::string nameField;
    int gridWidth = 0;
    int gridHeight = 0;
    std::string codeField;

    LevelEditorController& Controller() { return controller_; }

private:
    /// Starts a call: the panel's own line is old news, and any call but Replace and Cancel drops
    /// a waiting save.
    void Begin(bool keepsWaitingSave = false);
    void Say(const std::string& text);

    LevelEditorController& controller_;
    Hooks hooks_;
    bool confirmReplace_ = false;
    std::string own_;
    bool ownNewer_ = false;
    std::string lastControllerStatus_;
    std::string code_;
    std::vector<std::string> saved_;
};

}  // namespace vora
