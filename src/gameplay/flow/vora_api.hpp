#pragma once
// The static facade through which the gameplay scene reaches the framework: the current level,
// the active skins, stars, the win, hint switches, texts and the safe area. Calls made before
// Init do nothing for stars and the win.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/utils/tuple.hpp"
#include "ui/motion/reduced_motion_model.hpp"

namespace vora {

namespace framework {
class GameplayModel;
}
class LocalizationModel;

/// The gameplay scene's window on the framework.
class VoraApi {
public:
    static constexpr float kDefaultResultDelay = 0.75f;

    /// The framework gameplay model, set by Init.
    static inline framework::GameplayModel* gameplayModel = nullptr;
    /// The game's texts, set by Init when the context has them.
    static inline LocalizationModel* localizationModel = nullptr;
    /// Screen area (pixels, origin lower left) the level is laid out in; all zero: the whole screen.
    static inline Rect2D safeArea{};
    /// Seconds between the win and the result window.
    static inline float resultDelay = kDefaultResultDelay;
    /// A hint was switched on, or off.
    static inline Event<> HintsActivated{"VoraApi::HintsActivated"};
    static inline Event<> HintsDeactivated{"VoraApi::HintsDeactivated"};
    /// The level being played (pack index, level index); (-1, -1) before the first load.
    static inline Tuple<int, int> currentLevel{-1, -1};
    /// Set when the player restarts the level, taken by the next gameplay scene: a restart starts
    /// the level's locks afresh, a relaunch keeps them.
    static inline bool levelRestarted = false;
    /// The active skin of each skin category.
    static inline std::vector<std::string> currentSkin{"default"};
    /// The player's reduced-motion switch, set by Init when the context has it.
    static inline const ReducedMotionModel* reducedMotionModel = nullptr;

    /// Takes the framework gameplay model from the container.
    static void Init(Injector& container);
    /// Back to the state before Init (shutdown and tests).
    static void Reset();

    static void StarsChanged(int stars, int totalStars);
    static void StarsChanged() { StarsChanged(0, 0); }
    /// A player's move changed the lit stars: StarsChangedSignal, then PlayerStarsChangedSignal.
    static void PlayerStarsChanged(int stars, int totalStars);
    /// The winning move was made with `stars` of `totalStars` lit; the win follows when its
    /// animation has ended.
    static void LevelSolved(int stars, int totalStars);
    /// The gameplay scene's board shows a level (true), or none yet (false).
    static void LevelShown(bool shown);
    /// Stores the result delay, then reports the win.
    static void GameplayWon(int stars, int totalStars, float delay = kDefaultResultDelay);
    static void GameplayWon() { GameplayWon(0, 0, kDefaultResultDelay); }

    /// The current language's text of a localization key; the key itself before Init.
    static std::string GetLocalization(const std::string& key);
    /// The current language is written right to left.
    static bool IsRightToLeft();

    /// Whether the player asked for reduced motion; false before Init.
    static bool ReducedMotion();

    /// `safeArea`, or the whole screen while it is all zero.
    static Rect2D SafeArea();
    static void SetSafeArea(const Rect2D& area) { safeArea = area; }
};

}  // namespace vora
