#include "gameplay/hud/gameplay_ui_mediator.hpp"

namespace vora {

void GameplayUIMediator::OnRegister() {
    // A display made after the first tab was shown starts from the tab on screen.
    view->gameplayTab = tabModel->Initialized() && tabModel->CurrentTab() == TabType::Gameplay;
    view->windowOpen = windowModel->GetTop() != nullptr;
    view->Refresh();
    // A hidden window has left the stack already; another may still be open below it.
    auto windowsChanged = [this](Window*) {
        view->windowOpen = windowModel->GetTop() != nullptr;
        view->RefreshPrompt();
    };
    connections += windowShown->AddListener(windowsChanged);
    connections += windowHidden->AddListener(windowsChanged);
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
