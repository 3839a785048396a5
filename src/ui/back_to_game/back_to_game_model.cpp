/*
 * Turns tab switches into a delayed notice: a switch first resets, then may start the ShowLater
 * routine, whose handle in showCor_ doubles as the pending flag.
 */
#include "ui/back_to_game/back_to_game_model.hpp"

#include "framework/utils/frame_routine_runner.hpp"

namespace vora {

BackToGameModel::~BackToGameModel() {
    if (showCor_) FrameRoutineRunner::Stop(showCor_);
}

void BackToGameModel::Init() {
    if (preferences) viewCounter_.emplace(*preferences, kViewCounterKey, 0);
    connections_ += tabShowing->AddListener([this](TabType tab) { OnTabShowing(tab); });
    connections_ += showLevelPack->AddListener([this](int) { Reset(); });
}

int BackToGameModel::ViewCounter() const {
    return viewCounter_ ? viewCounter_->Value() : 0;
}

void BackToGameModel::OnTabShowing(TabType tab) {
    Reset();
    const bool levelLoaded = gameplayGate && gameplayGate->HasCurrentLevel();
    // Only leaving Gameplay counts: a further switch from menu to menu cancels the wait and starts
    // none.
    if (tab != TabType::Gameplay && currentTab_ == TabType::Gameplay && levelLoaded &&
        ViewCounter() < NUM_VIEWS)
        showCor_ = FrameRoutineRunner::Run(ShowLater(this, alive_));
    currentTab_ = tab;
}

void BackToGameModel::Reset() {
    hideBackToGame->Dispatch();
    if (showCor_) FrameRoutineRunner::Stop(showCor_);
    showCor_ = {};
}

Routine BackToGameModel::ShowLater(BackToGameModel* model, std::weak_ptr<const void> alive) {
    co_await WaitForSeconds(DELAY);
    // Checked before model is touched, since the model may be gone after the wait.
    if (alive.expired()) co_return;
    model->ShowNow();
}

void BackToGameModel::ShowNow() {
    // Cleared first, so a Reset during the dispatch does not stop the routine that is still
    // running.
    showCor_ = {};
    if (viewCounter_) viewCounter_->SetValue(ViewCounter() + 1);
    showBackToGame->Dispatch();
}

}  // namespace vora
