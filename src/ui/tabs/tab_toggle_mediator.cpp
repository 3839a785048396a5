/*
 * Sets a toggle's look and back handler from tab and pack signals, and turns presses into switches
 * on the tab model. A press does not restyle the toggle itself; that follows when the model
 * announces the switch. SetBackEnabled reads packOpen_, so listeners update that flag first.
 */
#include "ui/tabs/tab_toggle_mediator.hpp"

#include "engine/runtime/scene_object.hpp"
#include "ui/back/back_handler.hpp"
#include "ui/tabs/igameplay_tab_gate.hpp"
#include "ui/tabs/level_pack_signals.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void TabToggleMediator::OnRegister() {
    VoraButtonMediator<TabToggle>::OnRegister();
    connections += tabShowing->AddListener([this](TabType tab) { OnTabShowing(tab); });
    connections += hideLevelPack->AddListener([this] {
        packOpen_ = false;
        // Before the first switch CurrentTab still returns its LevelPacks default, so Initialized
        // has to be checked as well.
        SetBackEnabled(tabModel->Initialized() && tabModel->CurrentTab() != TabType::Gameplay);
    });
    connections += showLevelPack->AddListener([this](int) {
        packOpen_ = true;
        SetBackEnabled(false);
    });
    // A toggle made after the first switch starts on the current tab.
    if (tabModel->Initialized()) OnTabShowing(tabModel->CurrentTab());
}

void TabToggleMediator::OnTabShowing(TabType tab) {
    view->SetGameplayMode(tab == TabType::Gameplay);
    view->SetActive(tab == view->tabType);
    SetBackEnabled(tab != TabType::Gameplay);
}

void TabToggleMediator::SetBackEnabled(bool enabled) {
    // An open pack outranks the tab: switching to Skins asks for true, yet the handler stays off
    // until the pack is hidden.
    if (packOpen_) enabled = false;
    if (BackHandler* back = view->Object().GetComponent<BackHandler>()) back->SetEnabled(enabled);
}

void TabToggleMediator::OnClick() {
    if (view->tabType == TabType::Gameplay && !gameplayGate->HasCurrentLevel()) {
        gameplayGate->ShowNoLevelNotice();
        return;
    }
    if (!tabModel->ShowTab(view->tabType, true) && view->tabType == TabType::LevelPacks)
        hideLevelPack->Dispatch();
}

}  // namespace vora
