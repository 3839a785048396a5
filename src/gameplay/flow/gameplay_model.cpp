/*
 * Keeps track of the level being played, loads it and reports its results. LoadLevel stores the
 * level in VoraApi and starts the Load routine, which announces the load, shows the loader, loads
 * the scene and then reports it ready. A win arrives through LevelSolved, GameplayWon or both, and
 * levelSolved_ lets the solved signal out once until the next scene is ready.
 */
#include "gameplay/flow/gameplay_model.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "framework/core/action_extensions.hpp"
#include "framework/utils/frame_routine_runner.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora::framework {

GameplayModel::Level GameplayModel::CurrentLevel() {
    return VoraApi::currentLevel;
}

bool GameplayModel::LoadLevel(const Level& level, bool force) {
    if (!IsValid(level)) return false;
    if (!force && level == VoraApi::currentLevel) return false;
    VoraApi::currentLevel = level;
    // Indices count from zero but the log counts from one: level (0, 4) appears as 1-5.
    Log::Info("[Gameplay] Loading level " + std::to_string(level.first() + 1) + "-" +
              std::to_string(level.second() + 1));
    // Load takes this off again once the scene load has ended, whether it succeeded or failed.
    ++loadsRunning_;
    FrameRoutineRunner::Run(Load(this, alive_));
    return true;
}

void GameplayModel::RestartLevel() {
    LoadLevel(VoraApi::currentLevel, true);
}

bool GameplayModel::LoadNextLevel() {
    if (!levelPacksModel) return false;
    std::optional<Level> next = levelPacksModel->NextLevel(VoraApi::currentLevel);
    if (!next) return false;
    LoadLevel(*next, false);
    return true;
}

void GameplayModel::StarsChanged(int stars, int totalStars) {
    if (starsChangedSignal) starsChangedSignal->Dispatch(stars, totalStars);
}

void GameplayModel::PlayerStarsChanged(int stars, int totalStars) {
    StarsChanged(stars, totalStars);
    if (playerStarsChanged) playerStarsChanged->Dispatch(stars, totalStars);
}

void GameplayModel::LevelSolved(int stars, int totalStars) {
    // GameplayWon calls this too, so the second report of the same win stops here.
    if (levelSolved_) return;
    // Set before the dispatch, so a listener that reports the win again cannot start a second one.
    levelSolved_ = true;
    const Level level = VoraApi::currentLevel;
    if (gameplaySolved)
        gameplaySolved->Dispatch(GameplayWinData(level.first(), level.second(), stars, totalStars));
    Log::Info("[Gameplay] Level " + std::to_string(level.first() + 1) + "-" +
              std::to_string(level.second() + 1) + " solved with " + std::to_string(stars) + " of " +
              std::to_string(totalStars) + " stars");
}

void GameplayModel::SetLevelShown(bool shown) {
    if (shown == levelShown_) return;
    levelShown_ = shown;
    if (levelShown) levelShown->Dispatch(shown);
}

void GameplayModel::GameplayWon(int stars, int totalStars) {
    // Goes first, so the solved signal precedes the win signal even when no earlier call reported
    // the winning move.
    LevelSolved(stars, totalStars);
    const Level level = VoraApi::currentLevel;
    // Stored before the dispatch, so listeners that read winData() find this win.
    winData_ = GameplayWinData(level.first(), level.second(), stars, totalStars);
    if (gameplayWon) gameplayWon->Dispatch(*winData_);
}

// The weak pointer does not keep the model alive, so after every wait it must be tested before the
// model is touched.
Routine GameplayModel::Load(GameplayModel* model, std::weak_ptr<const void> alive) {
    if (model->loadingGameplay) model->loadingGameplay->Dispatch(VoraApi::currentLevel);
    if (model->hooks) ActionExtensions::Dispatch(model->hooks->ShowAsyncLoader);
    co_await WaitForSeconds(kLoaderDelay);
    if (alive.expired()) co_return;

    Engine* engine = model->engine ? model->engine : Engine::Current();
    // Without an engine the load stays null and takes the same failure path as a scene that did
    // not load.
    std::shared_ptr<SceneLoad> load = engine ? engine->Scenes().LoadSceneAsync(kSceneName) : nullptr;
    if (load) co_await *load;
    if (alive.expired()) co_return;
    --model->loadsRunning_;
    if (!load || !load->Succeeded()) {
        Log::Error(std::string("[Gameplay] The scene \"") + kSceneName + "\" could not be loaded.");
        // The loader was shown before the wait, so the failure path must hide it too;
        // gameplayLoaded is not dispatched and levelSolved_ keeps its value.
        if (model->hooks) ActionExtensions::Dispatch(model->hooks->HideAsyncLoader);
        co_return;
    }

    co_await EndOfFrame();
    if (alive.expired()) co_return;
    // The new scene's level is unsolved, even when it is the solved one loaded again.
    model->levelSolved_ = false;
    if (model->gameplayLoaded) model->gameplayLoaded->Dispatch(VoraApi::currentLevel);
    if (model->hooks) ActionExtensions::Dispatch(model->hooks->HideAsyncLoader);
}

}  // namespace vora::framework
