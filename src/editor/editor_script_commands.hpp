#pragma once
// Script commands that drive the editor headless:
//   editor-click ID PART BUTTON   clicks tile ID's PART (center, n, e, s, w) with BUTTON (left,
//                                 right, middle) at its screen point (waits for the editor)
//   editor-colour N               sets the colour number (1..3)
//   editor-action NAME [ARG]      presses a panel action (EditorPanel::Actions)
//   editor-wait                   waits until the editor scene is shown
#include <functional>

#include "editor/editor_session.hpp"
#include "engine/app/script_command_registry.hpp"

namespace vora {

/// Adds the editor commands; `session` gives the running session (none: the commands fail).
void RegisterEditorScriptCommands(ScriptCommandRegistry& registry, std::function<EditorSession*()> session);

}  // namespace vora
