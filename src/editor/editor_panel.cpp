/*
 * Maps action names with one text argument onto controller calls and keeps the text fields, the
 * replace question and the status line in step with them. A refused action says why and returns
 * false before Refresh; an accepted one ends in Refresh, which copies the code, saved names and
 * grid size back from the controller. The status line has two sources, the panel and the
 * controller, and the newer message is the one shown.
 */
#include "editor/editor_panel.hpp"

#include <charconv>

#include "engine/core/log.hpp"

namespace vora {
namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "", " 5", "+5", "12x"
// and a value too big for int fail. After a failure out may still have changed ("12x" stores 12),
// so test the result first.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

EditorPanel::EditorPanel(LevelEditorController& controller, Hooks hooks)
    : controller_(controller), hooks_(std::move(hooks)) {
    gridWidth = controller_.size.x;
    gridHeight = controller_.size.y;
}

const std::vector<std::string>& EditorPanel::Actions() {
    static const std::vector<std::string> actions = {
        "generate", "clear", "reset-rotation", "random-rotation", "rotation-mode",
        "play",     "save",  "replace",        "cancel",          "load",
        "name",     "grid",  "colour",         "load-code",       "back"};
    return actions;
}

// Remembers the controller's status at this moment; Status compares against it to notice when the
// controller has spoken since.
void EditorPanel::Say(const std::string& text) {
    own_ = text;
    ownNewer_ = true;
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
    gridWidth = controller_.size.x;
    gridHeight = controller_.size.y;
}

bool EditorPanel::Press(const std::string& action, const std::string& argument) {
    ownNewer_ = false;
    // Any other action withdraws the replace question, so save, name, replace is refused at the
    // last step.
    if (action != "replace" && action != "cancel") confirmReplace_ = false;
    bool ok = true;
    if (action == "generate") {
        controller_.GenerateLevel();
        nameField.clear();
    } else if (action == "clear") {
        controller_.Clear();
        nameField.clear();
    } else if (action == "reset-rotation") {
        controller_.ResetRotation();
    } else if (action == "random-rotation") {
        controller_.RandomRotation();
    } else if (action == "rotation-mode") {
        if (argument == "on" || argument == "off")
            controller_.SetRotationMode(argument == "on");
        else if (argument.empty())
            controller_.SetRotationMode(!controller_.RotationMode());
        else
            ok = false;
    } else if (action == "play") {
        if (controller_.Play() && hooks_.startPlay) hooks_.startPlay();
    } else if (action == "save" || action == "replace") {
        if (action == "replace" && !confirmReplace_) {
            Say("Nothing waits to be replaced.");
            return false;
        }
        // The cleaned name goes in before Save reads it, and the controller's name is copied back
        // to the field afterwards.
        controller_.levelName = LevelEditorController::SanitizeName(nameField);
        const EditorSaveResult result = controller_.Save(action == "replace");
        // Only NeedsConfirm opens the question; any other result closes it, including after a
        // replace.
        confirmReplace_ = result == EditorSaveResult::NeedsConfirm;
        nameField = controller_.levelName;
    } else if (action == "cancel") {
        if (confirmReplace_) Say("Not saved.");
        confirmReplace_ = false;
    } else if (action == "load") {
        // A failed load leaves the typed name alone.
        if (controller_.LoadFile(argument)) nameField = controller_.levelName;
    } else if (action == "name") {
        nameField = LevelEditorController::SanitizeName(argument);
    } else if (action == "grid") {
        // "6x8" splits at the first x into 6 and 8; "6x8x2" fails because "8x2" is not a whole
        // number. The npos test must stay first, since the substr calls rely on a found x.
        const size_t x = argument.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !ParseInt(argument.substr(0, x), w) ||
            !ParseInt(argument.substr(x + 1), h) || w < 1 || h < 1 ||
            w > LevelEditorController::kMaxEditorSide || h > LevelEditorController::kMaxEditorSide) {
            Say("A grid size is WxH, each 1 to " + std::to_string(LevelEditorController::kMaxEditorSide) +
                ".");
            return false;
        }
        controller_.SetGridSize({w, h});
        nameField.clear();
        controller_.levelName.clear();
    } else if (action == "colour") {
        int v = 0;
        if (!ParseInt(argument, v) || v < 1 || v > LevelEditorController::maxValue) {
            Say("A colour number is 1 to " + std::to_string(LevelEditorController::maxValue) + ".");
            return false;
        }
        controller_.SetValue(v);
    } else if (action == "load-code") {
        codeField = argument;
        controller_.LoadCode(argument);
        nameField.clear();
    } else if (action == "back") {
        if (hooks_.backToEditor) hooks_.backToEditor();
    } else {
        Say("Unknown editor action '" + action + "'.");
        return false;
    }
    if (!ok) {
        Say("rotation-mode takes on or off.");
        return false;
    }
    Refresh();
    return true;
}

}  // namespace vora
