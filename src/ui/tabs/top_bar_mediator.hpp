#pragma once
// Hides the top bar on the gameplay tab and while a level pack is open.
#include "framework/core/vora_mediator.hpp"
#include "ui/tabs/level_pack_signals.hpp"
#include "ui/tabs/top_bar.hpp"

namespace vora {

class TabModel;
class TabShowingSignal;

/// Mediator of TopBar.
class TopBarMediator : public VoraMediator<TopBar> {
public:
    TabModel* tabModel = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    /// Bound by the level packs feature.
    ShowLevelPackSignal* showLevelPack = nullptr;
    HideLevelPackSignal* hideLevelPack = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<TopBar>, tabModel, tabShowing, showLevelPack, hideLevelPack)

    void OnRegister() override;
};

}  // namespace vora
