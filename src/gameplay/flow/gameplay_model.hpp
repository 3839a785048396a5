#pragma once
// The framework side of playing a level (distinct from the puzzle's rule engine): which level is
// current, loading it into a fresh "Gameplay" scene, and reporting stars and the win.
#include <memory>
#include <optional>

#include "engine/di/injector.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/routine.hpp"
#include "framework/utils/tuple.hpp"
#include "gameplay/flow/gameplay_flow_hooks.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/gameplay_win_data.hpp"
#include "gameplay/flow/player_stars_changed_signal.hpp"
#include "progression/packs/level_packs_model.hpp"

namespace vora::framework {

/// Which level is played, and its load, stars and win.
class GameplayModel {
public:
    using Level = Tuple<int, int>;

    /// The scene every level is played in.
    static constexpr const char* kSceneName = "Gameplay";
    /// Seconds the loader shows before the scene load starts.
    static constexpr double kLoaderDelay = 0.3;

    GameplayModel() = default;
    /// Stops nothing: a running load finds the model gone and ends.
    ~GameplayModel() = default;
    GameplayModel(const GameplayModel&) = delete;
    GameplayModel& operator=(const GameplayModel&) = delete;

    LoadingGameplaySignal* loadingGameplay = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    LevelShownSignal* levelShown = nullptr;
    StarsChangedSignal* starsChangedSignal = nullptr;
    PlayerStarsChangedSignal* playerStarsChanged = nullptr;
    GameplaySolvedSignal* gameplaySolved = nullptr;
    GameplayWonSignal* gameplayWon = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    GameplayFlowHooks* hooks = nullptr;
    Engine* engine = nullptr;
    VORA_INJECT(loadingGameplay, gameplayLoaded, levelShown, starsChangedSignal, playerStarsChanged,
                gameplaySolved, gameplayWon, levelPacksModel, hooks, engine)

    /// The level being played; shared with VoraApi::currentLevel.
    static Level CurrentLevel();

    /// Loads the level unless it is invalid, or it is the current one and `force` is false.
    bool LoadLevel(const Level& level, bool force = false);
    /// Loads the current level again.
    void RestartLevel();
    /// Loads the level after the current one; false when there is none.
    bool LoadNextLevel();

    /// Dispatches the stars signal (the starting count of a load, or a move's change).
    void StarsChanged(int stars, int totalStars);
    /// A player's move changed the stars: dispatches the stars signal, then the player's stars signal.
    void PlayerStarsChanged(int stars, int totalStars);
    /// The winning move of the level on screen was made: dispatches the solved signal once, whose
    /// command stores the level's completion and stars, then logs "[Gameplay] Level P-L solved with
    /// S of T stars" (so the line follows the stored win).
    void LevelSolved(int stars, int totalStars);
    /// Records the win of the current level and dispatches the win signal (after the solved signal,
    /// when the winning move's news did not come first).
    void GameplayWon(int stars, int totalStars);
    /// Whether the level on screen is solved, from its winning move (before the win animation has
    /// ended and the win is reported) until the next gameplay scene is ready.
    bool IsLevelSolved() const { return levelSolved_; }

    /// The gameplay scene's board shows a level (true) or none yet (false); dispatches the shown
    /// signal on a change.
    void SetLevelShown(bool shown);
    /// Whether the board shows a level: from the moment its model and view are made until the
    /// next gameplay scene is built; false before the first level and while a generated level is
    /// on its way. Buttons that act on the level take no press without one.
    bool IsLevelShown() const { return levelShown_; }

    /// The last win; none before the first.
    const std::optional<GameplayWinData>& winData() const { return winData_; }
    /// Loads started whose scene is not ready yet.
    int LoadsRunning() const { return loadsRunning_; }

    static bool IsValid(const Level& level) { return level.first() >= 0 && level.second() >= 0; }

private:
    static Routine Load(GameplayModel* model, std::weak_ptr<const void> alive);

    std::optional<GameplayWinData> winData_;
    int loadsRunning_ = 0;
    bool levelSolved_ = false;
    bool levelShown_ = false;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace vora::framework
