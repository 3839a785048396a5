#pragma once
// The screen shown instead of the game when its assets leave nothing to play: a full-screen
// message drawn with the engine, the reason below it. Headless runs end with exit code 1 (after
// the first frame, or where --frames or the script ends them) so that tests and CI see it.
#include <string>

#include "engine/platform/resources.hpp"
#include "services/localization/language.hpp"

#include "engine/app/application.hpp"

namespace vora {

/// Name of the asset error scene.
inline constexpr const char* kAssetErrorScene = "AssetError";
/// Headline of the asset error screen.
inline constexpr const char* kAssetErrorTitle = "Vora cannot start";
/// What the player can do, under the reason.
inline constexpr const char* kAssetErrorAdvice =
    "The game's files are damaged or missing. Reinstall the game.";

/// The screen's own texts in the player's language.
struct AssetErrorTexts {
    std::string title = kAssetErrorTitle;
    std::string advice = kAssetErrorAdvice;
    bool rightToLeft = false;
};

/// The texts of "error.assets.title" and "error.assets.advice" in `language`, read straight from
/// the string tables under `resources` (the context that usually serves texts never starts here);
/// English when the tables cannot be read or lack the language or the keys.
AssetErrorTexts LocalizedAssetErrorTexts(const Resources& resources, const Language& language);

/// Logs `reason`, registers and loads the asset error scene and, headless, fails the run.
void ShowAssetError(Application& app, const std::string& reason, const AssetErrorTexts& texts = {});

/// As ShowAssetError for a game that is already running: every object goes at the end of the
/// frame, those that survive scene loads too, so the error screen is all that is left.
void ReplaceGameWithAssetError(Application& app, const std::string& reason,
                               const AssetErrorTexts& texts = {});

}  // namespace vora
