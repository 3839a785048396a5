#include "ui/tabs/bottom_bar_mediator.hpp"

#include "ui/tabs/ftue_refresh_signal.hpp"
#include "ui/tabs/iftue_state.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void BottomBarMediator::OnRegister() {
    // The bar stays out of view while the first-time tutorial runs and slides in when it ends.
    view->isVisible = !(ftue && ftue->IsFTUE());
    view->isGameplay = tabModel->Initialized() && tabModel->CurrentTab() == TabType::Gameplay;
    view->Refresh();
    connections +=
        tabShowing->AddListener([this](TabType tab) { view->SetGameplayMode(tab == TabType::Gameplay); });
    if (ftueRefresh)
        connections += ftueRefresh->AddListener([this](bool isFTUE) { view->SetVisible(!isFTUE); });
}

}  // namespace vora
