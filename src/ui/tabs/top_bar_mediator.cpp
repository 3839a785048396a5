/*
 * Drives the bar's visibility from tab changes and from level packs opening and closing.
 */
#include "ui/tabs/top_bar_mediator.hpp"

#include "ui/tabs/level_pack_signals.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void TopBarMediator::OnRegister() {
    connections +=
        tabShowing->AddListener([this](TabType tab) { view->SetVisible(tab != TabType::Gameplay); });
    // Both level pack signals may be unset; tabShowing is used unchecked and must be injected.
    if (showLevelPack) connections += showLevelPack->AddListener([this](int) { view->SetVisible(false); });
    if (hideLevelPack)
        connections += hideLevelPack->AddListener(
            [this] { view->SetVisible(tabModel->CurrentTab() != TabType::Gameplay); });
}

}  // namespace vora
