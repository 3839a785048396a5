/*
 * Passes the gameplay scene's reports on to the framework's gameplay model and answers the scene's
 * questions about texts, reading direction, motion and layout area. The model pointers are static,
 * filled by Init and cleared by Reset. Each use checks its pointer first, so without a model a
 * report is dropped and a question gets a plain default.
 */
#include "gameplay/flow/vora_api.hpp"

#include "engine/runtime/engine.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "services/localization/localization_model.hpp"

namespace vora {

void VoraApi::Init(Injector& container) {
    // A new context starts afresh: nothing of an earlier one in this process (its current
    // level above all, which would make the first load look like a repeat) may leak into it.
    Reset();
    gameplayModel = &container.Get<framework::GameplayModel>();
    // Optional, like the next one: left null, texts come back as their keys and motion is not
    // reduced.
    localizationModel = container.TryGet<LocalizationModel>();
    reducedMotionModel = container.TryGet<ReducedMotionModel>();
}

bool VoraApi::ReducedMotion() {
    return reducedMotionModel && reducedMotionModel->ReducedMotion();
}

void VoraApi::Reset() {
    gameplayModel = nullptr;
    localizationModel = nullptr;
    reducedMotionModel = nullptr;
    safeArea = {};
    resultDelay = kDefaultResultDelay;
    // Init runs this too, so a listener added before Init is lost.
    HintsActivated.RemoveAllListeners();
    HintsDeactivated.RemoveAllListeners();
    currentLevel = Tuple<int, int>(-1, -1);
    currentSkin = {"default"};
}

void VoraApi::StarsChanged(int stars, int totalStars) {
    if (gameplayModel) gameplayModel->StarsChanged(stars, totalStars);
}

void VoraApi::PlayerStarsChanged(int stars, int totalStars) {
    if (gameplayModel) gameplayModel->PlayerStarsChanged(stars, totalStars);
}

void VoraApi::LevelSolved(int stars, int totalStars) {
    if (gameplayModel) gameplayModel->LevelSolved(stars, totalStars);
}

void VoraApi::LevelShown(bool shown) {
    if (gameplayModel) gameplayModel->SetLevelShown(shown);
}

void VoraApi::GameplayWon(int stars, int totalStars, float delay) {
    // Set before the report, so code run by the report already reads this win's delay.
    resultDelay = delay;
    if (gameplayModel) gameplayModel->GameplayWon(stars, totalStars);
}

std::string VoraApi::GetLocalization(const std::string& key) {
    return localizationModel ? localizationModel->GetString(key) : key;
}

bool VoraApi::IsRightToLeft() {
    return localizationModel && localizationModel->IsRightToLeft();
}

Rect2D VoraApi::SafeArea() {
    // Only an exactly all-zero rectangle counts as unset; a 1080 by 1920 screen then gives {0, 0,
    // 1080, 1920}.
    if (safeArea == Rect2D{}) {
        Engine* engine = Engine::Current();
        if (!engine) return {};
        const Screen& screen = engine->GetScreen();
        return {0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    }
    return safeArea;
}

}  // namespace vora
