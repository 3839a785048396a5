#pragma once
// The editor's panel without its drawing: the name, grid size and code fields, the replace
// confirmation and every action by name. The window draws it with Dear ImGui; scripts and tests
// press the same actions by name.
//
//   actions: generate, clear, reset-rotation, random-rotation, rotation-mode [on|off], play,
//            save, replace, cancel, load NAME, name TEXT, grid WxH, colour N, load-code CODE, back
#include <functional>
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

    /// Presses an action by name; false (and a status line) for an unknown action or bad argument.
    bool Press(const std::string& action, const std::string& argument = {});
    /// Every action name.
    static const std::vector<std::string>& Actions();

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
