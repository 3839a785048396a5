#pragma once
// The screen shown instead of the game when its assets leave nothing to play: a full-screen
// message drawn with the engine, the reason below it. Headless runs end with exit code 1 (after
// the first frame, or where --frames or the script ends them) so that tests and CI see it.
#include <string>

#include "engine/app/application.hpp"

namespace vora {

/// Name of the asset error scene.
inline constexpr const char* kAssetErrorScene = "AssetError";
/// Headline of the asset error screen.
inline constexpr const char* kAssetErrorTitle = "Vora cannot start";
/// What the player can do, under the reason.
inline constexpr const char* kAssetErrorAdvice =
    "The game's files are damaged or missing. Reinstall the game.";

/// Logs `reason`, registers and loads the asset error scene and, headless, fails the run.
void ShowAssetError(Application& app, const std::string& reason);

}  // namespace vora
