/*
 * Turns script lines into steps that drive the editor through the same panel calls as its buttons.
 * Registration gives each command a function that checks the line and returns a step; the step
 * finds the session when it runs, because the editor scene may not exist yet. WhenEditing makes
 * most steps wait for that scene, while going back from play acts at once. Named actions go
 * through one table, and a refusal becomes a ScriptError carrying the script line's text.
 */
#include "editor/editor_script_commands.hpp"

#include <charconv>
#include <map>
#include <memory>
#include <optional>

#include "engine/app/script_context.hpp"
#include "engine/app/script_line.hpp"
#include "engine/app/script_tap.hpp"

namespace vora {
namespace {

using SessionOf = std::function<EditorSession*()>;

// The whole text must be a number: "12" reads, while "12a", "+12", " 12", an empty text and a
// value too large for int fail. Negative numbers read, so range checks are left to the panel.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// One panel call from its text argument; false with `error` set when the argument does not read.
using EditorAction = std::function<bool(EditorPanel&, const std::string& argument, std::string& error)>;

// A call that cannot be refused, without argument (Plain) or with the text (Text).
EditorAction Plain(void (EditorPanel::*call)()) {
    return [call](EditorPanel& panel, const std::string&, std::string&) {
        (panel.*call)();
        return true;
    };
}
EditorAction Text(void (EditorPanel::*call)(const std::string&)) {
    return [call](EditorPanel& panel, const std::string& argument, std::string&) {
        (panel.*call)(argument);
        return true;
    };
}

// Built on first use and kept for the program's life, so references to it stay valid. An entry
// returns false either with its own error, when the argument does not read, or with none, when the
// panel refused and its status holds the reason.
const std::map<std::string, EditorAction>& EditorActions() {
    static const std::map<std::string, EditorAction> actions = {
        {"generate", Plain(&EditorPanel::Generate)},
        {"clear", Plain(&EditorPanel::Clear)},
        {"reset-rotation", Plain(&EditorPanel::ResetRotation)},
        {"random-rotation", Plain(&EditorPanel::RandomRotation)},
        {"rotation-mode",
         [](EditorPanel& panel, const std::string& argument, std::string& error) {
             if (argument == "on" || argument == "off") {
                 panel.SetRotationMode(argument == "on");
             } else if (argument.empty()) {
                 // Without an argument the mode is flipped.
                 panel.SetRotationMode(!panel.Controller().RotationMode());
             } else {
                 error = "rotation-mode takes on or off.";
                 return false;
             }
             return true;
         }},
        {"play", Plain(&EditorPanel::Play)},
        {"save", Plain(&EditorPanel::Save)},
        {"replace", [](EditorPanel& panel, const std::string&, std::string&) { return panel.Replace(); }},
        {"cancel", Plain(&EditorPanel::Cancel)},
        {"load", Text(&EditorPanel::Load)},
        {"name", Text(&EditorPanel::SetName)},
        {"grid",
         [](EditorPanel& panel, const std::string& argument, std::string& error) {
             // Split at the first x: "8x6" gives 8 and 6. In "8x6x2" the second part is "6x2",
             // which ParseInt rejects, and "8x" fails on its empty height.
             const size_t x = argument.find('x');
             int width = 0, height = 0;
             if (x == std::string::npos || !ParseInt(argument.substr(0, x), width) ||
                 !ParseInt(argument.substr(x + 1), height)) {
                 error = "A grid size is WxH, each 1 to " +
                         std::to_string(LevelEditorController::kMaxEditorSide) + ".";
                 return false;
             }
             return panel.SetGridSize(width, height);
         }},
        {"colour",
         [](EditorPanel& panel, const std::string& argument, std::string& error) {
             int colour = 0;
             if (!ParseInt(argument, colour)) {
                 error = "A colour number is 1 to " + std::to_string(LevelEditorController::maxValue) + ".";
                 return false;
             }
             return panel.SetColour(colour);
         }},
        {"load-code", Text(&EditorPanel::LoadCode)},
        {"back", Plain(&EditorPanel::Back)},
        {"undo", [](EditorPanel& panel, const std::string&, std::string&) { return panel.Undo(); }},
        {"redo", [](EditorPanel& panel, const std::string&, std::string&) { return panel.Redo(); }},
        {"tool",
         [](EditorPanel& panel, const std::string& argument, std::string& error) {
             if (argument == "none") {
                 panel.SetTool(std::nullopt);
                 return true;
             }
             // Counts through the enum's values, so the kinds must run from 0 without gaps. The
             // list in the error text below is written by hand and has to follow any new kind.
             for (int32_t k = 0; k < kEditorTileTypeCount; ++k) {
                 const auto kind = static_cast<EditorTileType>(k);
                 if (argument == EditorToolName(kind)) {
                     panel.SetTool(kind);
                     return true;
                 }
             }
             error =
                 "tool takes none or a kind: standard, source, destination, wifi, bridge, crossroads, "
                 "forced-colour, star.";
             return false;
         }},
    };
    return actions;
}

// Runs `act` once the editor scene is shown; fails after the scripts' wait limit.
ScriptStep WhenEditing(const ScriptLine& line, SessionOf sessionOf, std::function<void(EditorSession&)> act) {
    // Shared, because copies of the step's std::function must see the same start time. It is empty
    // until the first run, so the wait counts from when the step starts and not from when the line
    // was read.
    auto started = std::make_shared<std::optional<double>>();
    // Copied because the step runs after this call has returned, when the caller's line may be
    // gone.
    const ScriptLine copy = line;
    return [started, copy, sessionOf, act](ScriptContext& context) {
        if (!*started) *started = context.Time();
        // Asked again on each run, since the session can appear while the step waits.
        EditorSession* session = sessionOf ? sessionOf() : nullptr;
        if (!session || !session->Editing()) {
            if (context.Time() - **started > kScriptWaitLimit)
                throw ScriptError(copy.text + ": the editor was not shown (vora --scene editor)");
            // Not an error yet: the step reports that it is still running and repeats the test on
            // its next run.
            return StepResult::Running;
        }
        act(*session);
        return StepResult::Done;
    };
}

}  // namespace

const std::vector<std::string>& EditorActionNames() {
    // Filled once from the table, so a new action appears here without further work; the map's
    // order makes the names alphabetical.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, action] : EditorActions()) all.push_back(name);
        return all;
    }();
    return names;
}

// Callers pass an empty error: text left from an earlier call would hide the panel's status, which
// is used only when the action set no error itself.
bool RunEditorAction(EditorPanel& panel, const std::string& action, const std::string& argument,
                     std::string& error) {
    const auto it = EditorActions().find(action);
    if (it == EditorActions().end()) {
        error = "unknown editor action";
        return false;
    }
    if (it->second(panel, argument, error)) return true;
    if (error.empty()) error = panel.Status();
    return false;
}

// A malformed line fails when its step is made; what depends on the live editor fails when the
// step runs. The lambdas copy sessionOf, so it must stay callable for as long as the registry and
// its steps are used.
void RegisterEditorScriptCommands(ScriptCommandRegistry& registry, SessionOf sessionOf) {
    registry.Register("editor-click", [sessionOf](const ScriptLine& line) {
        line.ExpectArgs(3);
        const int id = static_cast<int>(line.IntArg(0, 0));
        const auto part = EditorSession::ParsePart(line.args[1]);
        const auto button = EditorSession::ParseButton(line.args[2]);
        if (!part) throw ScriptError(line.text + ": the part is center, n, e, s or w");
        if (!button) throw ScriptError(line.text + ": the button is left, right or middle");
        const std::string text = line.text;
        return WhenEditing(line, sessionOf, [id, part, button, text](EditorSession& session) {
            // The point is computed just before the click, so it matches where the tile is at that
            // moment. The click then goes through ClickAt by position, not directly to the tile.
            const auto point = session.ScreenPointOf(id, *part);
            if (!point || !session.ClickAt(point->x, point->y, *button))
                throw ScriptError(text + ": no editor tile with this id");
        });
    });
    registry.Register("editor-colour", [sessionOf](const ScriptLine& line) {
        line.ExpectArgs(1);
        // Kept as text, because the "colour" action parses and range-checks it.
        const std::string value = line.args[0];
        const std::string text = line.text;
        return WhenEditing(line, sessionOf, [value, text](EditorSession& session) {
            std::string error;
            if (!RunEditorAction(session.Panel(), "colour", value, error))
                throw ScriptError(text + ": " + error);
        });
    });
    registry.Register("editor-action", [sessionOf](const ScriptLine& line) {
        if (line.args.empty()) throw ScriptError(line.text + ": an action name is needed");
        const std::string action = line.args[0];
        bool known = false;
        // Checked here so that a misspelt action fails before any waiting begins.
        for (const auto& name : EditorActionNames()) known = known || name == action;
        if (!known) throw ScriptError(line.text + ": unknown editor action");
        // Cut from the rest of the line instead of args, so spaces survive: for "load My Level"
        // the action has 4 characters and substr(5) gives "My Level". With no text after the
        // action the argument is empty.
        const std::string argument =
            line.rest.size() > action.size() ? line.rest.substr(action.size() + 1) : "";
        const std::string text = line.text;
        // This one needs a level in play, a state in which WhenEditing would keep waiting. It does
        // not wait: without a playing session it fails on its first run. The explicit ScriptStep
        // gives both returns of the lambda the same type.
        if (action == "back")
            return ScriptStep([sessionOf, text](ScriptContext&) {
                EditorSession* session = sessionOf ? sessionOf() : nullptr;
                if (!session || !session->Playing()) throw ScriptError(text + ": nothing is being played");
                session->Panel().Back();
                return StepResult::Done;
            });
        return WhenEditing(line, sessionOf, [action, argument, text](EditorSession& session) {
            std::string error;
            if (!RunEditorAction(session.Panel(), action, argument, error))
                throw ScriptError(text + ": " + error);
        });
    });
    registry.Register("editor-wait", [sessionOf](const ScriptLine& line) {
        line.ExpectArgs(0);
        // The empty action leaves only the wait, which holds later steps until the editor is
        // shown.
        return WhenEditing(line, sessionOf, [](EditorSession&) {});
    });
}

}  // namespace vora
