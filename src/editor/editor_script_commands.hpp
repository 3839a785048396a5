#pragma once
// Script commands that drive the editor headless:
//   editor-click ID PART BUTTON   clicks tile ID's PART (center, n, e, s, w) with BUTTON (left,
//                                 right, middle) at its screen point (waits for the editor)
//   editor-colour N               sets the colour number (1..3)
//   editor-action NAME [ARG]      presses a panel action: generate, clear, reset-rotation,
//                                 random-rotation, rotation-mode [on|off], play, save, replace,
//                                 cancel, load NAME, name TEXT, grid WxH, colour N, load-code CODE,
//                                 back
//   editor-wait                   waits until the editor scene is shown
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_session.hpp"
#include "engine/app/script_command_registry.hpp"

namespace vora {

/// The panel actions a script can name.
const std::vector<std::string>& EditorActionNames();

/// Runs the panel action named `action` with its text argument (ignored by actions without one).
/// False with the reason in `error` for an unknown action, an argument that does not read, or a
/// value the panel refuses.
bool RunEditorAction(EditorPanel& panel, const std::string& action, const std::string& argument,
                     std::string& error);

/// Adds the editor commands; `session` gives the running session (none: the commands fail).
void RegisterEditorScriptCommands(ScriptCommandRegistry& registry, std::function<EditorSession*()> session);

}  // namespace vora
