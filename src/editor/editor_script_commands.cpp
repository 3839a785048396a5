/*
 * Turns script lines into steps that work the editor through the same session and panel calls as a
 * user. Arguments are checked while the step is being made, so a misspelt part or action fails
 * before anything waits. Most steps go through WhenEditing, which keeps returning Running until
 * the editor scene is up; leaving play is the exception, because it has to run while that scene is
 * gone.
 */
#include "editor/editor_script_commands.hpp"

#include <memory>
#include <optional>

#include "engine/app/script_context.hpp"
#include "engine/app/script_line.hpp"
#include "engine/app/script_tap.hpp"

namespace vora {
namespace {

using SessionOf = std::function<EditorSession*()>;

// Runs `act` once the editor scene is shown; fails after the scripts' wait limit.
ScriptStep WhenEditing(const ScriptLine& line, SessionOf sessionOf, std::function<void(EditorSession&)> act) {
    // The start time is shared because a std::function may be copied; each copy then measures from
    // the same first run. It stays empty until that run, so time spent on earlier steps does not
    // count against the limit.
    auto started = std::make_shared<std::optional<double>>();
    // The step outlives the line reference, so it keeps its own copy for the error text.
    const ScriptLine copy = line;
    return [started, copy, sessionOf, act](ScriptContext& context) {
        if (!*started) *started = context.Time();
        EditorSession* session = sessionOf ? sessionOf() : nullptr;
        if (!session || !session->Editing()) {
            if (context.Time() - **started > kScriptWaitLimit)
                throw ScriptError(copy.text + ": the editor was not shown (vora --scene editor)");
            return StepResult::Running;
        }
        act(*session);
        return StepResult::Done;
    };
}

}  // namespace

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
            // The id becomes a screen point and then goes back through ClickAt, so the camera
            // mapping is exercised too. An unknown id yields no point and fails here.
            const auto point = session.ScreenPointOf(id, *part);
            if (!point || !session.ClickAt(point->x, point->y, *button))
                throw ScriptError(text + ": no editor tile with this id");
        });
    });
    registry.Register("editor-colour", [sessionOf](const ScriptLine& line) {
        line.ExpectArgs(1);
        const std::string value = line.args[0];
        const std::string text = line.text;
        // The value stays text: the panel parses it and checks the range, and its status line
        // becomes the error message.
        return WhenEditing(line, sessionOf, [value, text](EditorSession& session) {
            if (!session.Panel().Press("colour", value))
                throw ScriptError(text + ": " + session.Panel().Status());
        });
    });
    registry.Register("editor-action", [sessionOf](const ScriptLine& line) {
        if (line.args.empty()) throw ScriptError(line.text + ": an action name is needed");
        const std::string action = line.args[0];
        bool known = false;
        for (const auto& name : EditorPanel::Actions()) known = known || name == action;
        if (!known) throw ScriptError(line.text + ": unknown editor action");
        // Cut from the raw rest of the line so that spaces survive: for "name My Level" the action
        // is 4 characters long, and the argument from position 5 is "My Level". With nothing after
        // the action it is empty.
        const std::string argument =
            line.rest.size() > action.size() ? line.rest.substr(action.size() + 1) : "";
        const std::string text = line.text;
        // WhenEditing would wait for an editor that is not shown during play, so this step acts at
        // once and fails if nothing is being played.
        if (action == "back")
            return ScriptStep([sessionOf, text](ScriptContext&) {
                EditorSession* session = sessionOf ? sessionOf() : nullptr;
                if (!session || !session->Playing()) throw ScriptError(text + ": nothing is being played");
                session->Panel().Press("back");
                return StepResult::Done;
            });
        return WhenEditing(line, sessionOf, [action, argument, text](EditorSession& session) {
            if (!session.Panel().Press(action, argument))
                throw ScriptError(text + ": " + session.Panel().Status());
        });
    });
    registry.Register("editor-wait", [sessionOf](const ScriptLine& line) {
        line.ExpectArgs(0);
        // The empty action leaves just the wait, with its time limit.
        return WhenEditing(line, sessionOf, [](EditorSession&) {});
    });
}

}  // namespace vora
