#include "gameplay/hud/gameplay_ui_mediator.hpp"

namespace vora {

void GameplayUIMediator::OnRegister() {
    // A display made after the first tab was shown starts from the tab on screen.
    view->gameplayTab = tabModel->Initialized() && tabModel->CurrentTab() == TabType::Gameplay;
    view->Refresh();
    connections += tabShown->AddListener([this](TabType tab) {
        view->gameplayTab = tab == TabType::Gameplay;
        view->Refresh();
    });
    connections += gameplayWon->AddListener([this](const GameplayWinData&) {
        view->gameplayWon = true;
        view->Refresh();
    });
    connections += gameplayLoaded->AddListener([this](const Tuple<int, int>&) {
        view->gameplayWon = false;
        view->Refresh();
    });
}

}  // namespace vora
