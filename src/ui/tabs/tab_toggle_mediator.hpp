#pragma once
// Keeps a tab toggle on the current tab and switches tabs on a press. Pressing the level packs
// toggle while it is current closes an open pack instead. A toggle that carries a back handler
// takes the back key exactly while a menu tab is current and no pack is open (the open pack's own
// close button takes it then), so back from a menu presses it as a touch would.
#include "framework/views/vora_button_mediator.hpp"
#include "ui/tabs/igameplay_tab_gate.hpp"
#include "ui/tabs/level_pack_signals.hpp"
#include "ui/tabs/tab_toggle.hpp"

namespace vora {

class TabModel;
class TabShowingSignal;

/// Mediator of TabToggle.
class TabToggleMediator : public VoraButtonMediator<TabToggle> {
public:
    TabModel* tabModel = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    /// Bound by the level packs feature.
    HideLevelPackSignal* hideLevelPack = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    /// Bound by the gameplay flow.
    IGameplayTabGate* gameplayGate = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        VoraButtonMediator<TabToggle>::Inject(visitor);
        visitor(tabModel, tabShowing, gameplayGate, hideLevelPack, showLevelPack);
    }

    void OnRegister() override;
    void OnClick() override;

private:
    void OnTabShowing(TabType tab);
    /// Switches the toggle's back handler, if it has one.
    void SetBackEnabled(bool enabled);

    bool packOpen_ = false;
};

}  // namespace vora
