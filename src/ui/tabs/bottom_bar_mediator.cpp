#include "ui/tabs/bottom_bar_mediator.hpp"

#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void BottomBarMediator::OnRegister() {
    // The first-time tutorial hides the bar once it exists; until then the bar is always shown.
    view->isVisible = true;
    view->isGameplay = tabModel->Initialized() && tabModel->CurrentTab() == TabType::Gameplay;
    view->Refresh();
    connections +=
        tabShowing->AddListener([this](TabType tab) { view->SetGameplayMode(tab == TabType::Gameplay); });
}

}  // namespace vora
