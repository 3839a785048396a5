/*
 * Wraps each editor button in the same sequence: Begin retires the panel's own message and usually
 * a waiting save, the controller does the work, and Refresh copies its code, saved names and grid
 * size back for display. Status picks between the panel's message and the controller's. A save
 * that meets an existing file leaves confirmReplace_ set, which Replace or Cancel then settles.
 */
#include "editor/editor_panel.hpp"

#include "engine/core/log.hpp"

namespace vora {

// The controller is held by reference and must outlive the panel. The code and saved list stay
// empty until the first Refresh.
EditorPanel::EditorPanel(LevelEditorController& controller, Hooks hooks)
    : controller_(controller), hooks_(std::move(hooks)) {
    gridWidth = controller_.size.x;
    gridHeight = controller_.size.y;
}

void EditorPanel::Say(const std::string& text) {
    own_ = text;
    ownNewer_ = true;
    // Remembers what the controller said at this moment; once its text differs, Status shows the
    // controller's line instead.
    lastControllerStatus_ = controller_.Status();
    Log::Info("[Editor] " + text);
}

const std::string& EditorPanel::Status() const {
    if (ownNewer_ && controller_.Status() == lastControllerStatus_) return own_;
    return controller_.Status();
}

void EditorPanel::Refresh() {
    code_ = controller_.CurrentCode();
    saved_ = controller_.SavedLevels();
    // Overwrites sizes entered in the fields but not yet applied.
    gridWidth = controller_.size.x;
    gridHeight = controller_.size.y;
}

void EditorPanel::Begin(bool keepsWaitingSave) {
    ownNewer_ = false;
    if (!keepsWaitingSave) confirmReplace_ = false;
}

void EditorPanel::Generate() {
    Begin();
    controller_.GenerateLevel();
    nameField.clear();
    Refresh();
}

void EditorPanel::Clear() {
    Begin();
    controller_.Clear();
    nameField.clear();
    Refresh();
}

void EditorPanel::ResetRotation() {
    Begin();
    controller_.ResetRotation();
    Refresh();
}

void EditorPanel::RandomRotation() {
    Begin();
    controller_.RandomRotation();
    Refresh();
}

void EditorPanel::SetRotationMode(bool on) {
    Begin();
    controller_.SetRotationMode(on);
    Refresh();
}

void EditorPanel::Play() {
    Begin();
    // The scene opens only if the controller accepts the drawing; an unset hook is skipped.
    if (controller_.Play() && hooks_.startPlay) hooks_.startPlay();
    Refresh();
}

void EditorPanel::Save() {
    Begin();
    controller_.levelName = LevelEditorController::SanitizeName(nameField);
    confirmReplace_ = controller_.Save(false) == EditorSaveResult::NeedsConfirm;
    // Read back so the field shows the name the controller ended up with.
    nameField = controller_.levelName;
    Refresh();
}

bool EditorPanel::Replace() {
    // A plain Begin would clear confirmReplace_ before the test below.
    Begin(true);
    if (!confirmReplace_) {
        Say("Nothing waits to be replaced.");
        return false;
    }
    controller_.levelName = LevelEditorController::SanitizeName(nameField);
    confirmReplace_ = controller_.Save(true) == EditorSaveResult::NeedsConfirm;
    nameField = controller_.levelName;
    Refresh();
    return true;
}

void EditorPanel::Cancel() {
    Begin(true);
    if (confirmReplace_) Say("Not saved.");
    confirmReplace_ = false;
    Refresh();
}

void EditorPanel::Load(const std::string& name) {
    Begin();
    // A failed load leaves the name field as it was.
    if (controller_.LoadFile(name)) nameField = controller_.levelName;
    Refresh();
}

void EditorPanel::SetName(const std::string& name) {
    // Naming also drops a waiting save, so a replacement must be asked for again by Save.
    Begin();
    nameField = LevelEditorController::SanitizeName(name);
    Refresh();
}

bool EditorPanel::SetGridSize(int width, int height) {
    Begin();
    constexpr int kMax = LevelEditorController::kMaxEditorSide;
    if (width < 1 || height < 1 || width > kMax || height > kMax) {
        Say("A grid size is WxH, each 1 to " + std::to_string(kMax) + ".");
        return false;
    }
    controller_.SetGridSize({width, height});
    nameField.clear();
    controller_.levelName.clear();
    Refresh();
    return true;
}

bool EditorPanel::SetColour(int colour) {
    Begin();
    if (colour < 1 || colour > LevelEditorController::maxValue) {
        Say("A colour number is 1 to " + std::to_string(LevelEditorController::maxValue) + ".");
        return false;
    }
    controller_.SetValue(colour);
    Refresh();
    return true;
}

void EditorPanel::LoadCode(const std::string& code) {
    Begin();
    // Kept even when the code turns out to be bad, so the text stays in the field.
    codeField = code;
    controller_.LoadCode(code);
    nameField.clear();
    Refresh();
}

bool EditorPanel::Undo() {
    Begin();
    const bool undone = controller_.Undo();
    Refresh();
    return undone;
}

bool EditorPanel::Redo() {
    Begin();
    const bool redone = controller_.Redo();
    Refresh();
    return redone;
}

void EditorPanel::SetTool(std::optional<EditorTileType> kind) {
    Begin();
    controller_.SetTool(kind);
    // Said after the controller's call, so that a status set by SetTool counts as the older one
    // and does not hide this line.
    Say(kind ? std::string("A click on a tile's centre gives it the kind ") + EditorTileTypeName(*kind) + "."
             : std::string("A click on a tile's centre turns its sides."));
    Refresh();
}

void EditorPanel::ToggleTool(EditorTileType kind) {
    // With Star chosen, pressing Star gives no tool, while pressing Bridge switches straight to
    // Bridge.
    SetTool(controller_.Tool() == kind ? std::nullopt : std::optional<EditorTileType>(kind));
}

void EditorPanel::Back() {
    Begin();
    if (hooks_.backToEditor) hooks_.backToEditor();
    Refresh();
}

}  // namespace vora
