#pragma once
// The level editor in the game binary: the "editor" scene (vora --scene editor), its Dear ImGui
// panel in the window driver, its script commands, and vora --level CODE, which plays a level
// code at start.
#include <optional>
#include <string>

#include "editor/editor_tool_bar.hpp"
#include "engine/app/application.hpp"
#include "engine/platform/resources.hpp"
#include "services/localization/language.hpp"

namespace vora {

struct GameContent;
struct GameRender;

/// Registers the editor scenes and script commands on `app`, drawn with `render` and `content`
/// (both outlive the run); the editor saves into `customLevelDir`, or assets/levels/custom when it
/// is empty. `levelCode`, when not empty, is loaded into the editor and played as soon as the
/// editor scene opens. The panel shows its texts in `language` (English where its table has none).
void RegisterEditor(Application& app, GameRender& render, const GameContent& content,
                    const std::string& customLevelDir = {}, std::string levelCode = {},
                    const Language& language = Language::EN);

/// The editor panel's look: the string tables' texts in `language` and the interface palette,
/// both from the assets under `resources`; the keys themselves and the default colours where a
/// file cannot be read (one line says which).
EditorLook LoadEditorLook(const Resources& resources, const Language& language);

/// Why vora --level cannot play `code` with the assets under `resources` (one line, for the
/// command line before anything starts): a code that cannot be read, a parameter set that is not
/// there, a rejected seed, a level without a source and a destination, a grid the player cannot
/// show. None when the level can be played.
std::optional<std::string> LevelCodePlayProblem(const std::string& code, const Resources& resources);

}  // namespace vora
