#pragma once
// The level editor in the game binary: the "editor" scene (vora --scene editor), its Dear ImGui
// panel in the window driver, its script commands, and vora --level CODE, which plays a level
// code at start.
#include <optional>
#include <string>

#include "engine/app/application.hpp"
#include "engine/platform/resources.hpp"

namespace vora {

struct GameContent;
struct GameRender;

/// Registers the editor scenes and script commands on `app`, drawn with `render` and `content`
/// (both outlive the run); the editor saves into `customLevelDir`, or assets/levels/custom when it
/// is empty. `levelCode`, when not empty, is loaded into the editor and played as soon as the
/// editor scene opens.
void RegisterEditor(Application& app, GameRender& render, const GameContent& content,
                    const std::string& customLevelDir = {}, std::string levelCode = {});

/// Why vora --level cannot play `code` with the assets under `resources` (one line, for the
/// command line before anything starts): a code that cannot be read, a parameter set that is not
/// there, a rejected seed, a level without a source and a destination, a grid the player cannot
/// show. None when the level can be played.
std::optional<std::string> LevelCodePlayProblem(const std::string& code, const Resources& resources);

}  // namespace vora
