/*
 * Feeds a pack card's face from the progress model. The view's own signal, unlocks, completions
 * and level loads all end in Refresh, which reads the current numbers afresh instead of tracking
 * changes. A separate signal sets or clears the view's pause, and OnRemove drops every connection.
 */
#include "progression/screens/level_pack_info_mediator.hpp"

namespace vora {

void LevelPackInfoMediator::OnRegister() {
    connections_ += view->OnRefresh.AddListener([this] { Refresh(); });
    connections_ += levelPacksModel->OnPackUnlocked.AddListener([this](int) { Refresh(); });
    connections_ += levelPacksModel->OnLevelCompleted.AddListener(
        [this](int packID, int levelID) { OnLevelCompleted(packID, levelID); });
    connections_ += refreshPause->AddListener([this](bool paused) { view->SetRefreshPaused(paused); });
    connections_ += events->LevelLoaded.AddListener([this] {
        view->SetRefreshPaused(false);
        Refresh();
    });
    Refresh();
}

void LevelPackInfoMediator::OnRemove() {
    connections_.Clear();
}

void LevelPackInfoMediator::OnLevelCompleted(int packID, int levelID) {
    const auto next = levelPacksModel->NextLevel(packID, levelID);
    // The last level has no successor or one in another pack: if pack 2's level is followed by one
    // of pack 3, pack 2 is finished.
    const bool lastOfPack = !next || next->first() != packID;
    // The pause must precede Refresh, or SetProgress would reveal the medal at once.
    if (lastOfPack && !levelPacksModel->IsRewardClaimed(packID)) view->SetRefreshPaused(true);
    Refresh();
}

void LevelPackInfoMediator::Refresh() {
    const int pack = view->PackID();
    // A card not filled yet (the level list's own card before its first pack) shows nothing.
    if (pack < 0) return;
    view->SetProgress(levelPacksModel->NumCompletedLevels(pack), levelPacksModel->NumCollectedStars(pack),
                      levelPacksModel->IsPackUnlocked(pack));
    const auto loaded = navigation->LoadedLevel();
    const int current = loaded ? loaded->first() : levelPacksModel->CurrentPack();
    view->SetCurrent(pack == current);
}

}  // namespace vora
