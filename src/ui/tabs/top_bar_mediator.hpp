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
    /// Optional: bound by the level packs feature.
    ShowLevelPackSignal* showLevelPack = nullptr;
    HideLevelPackSignal* hideLevelPack = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        Injector* injector = nullptr;
        visitor(view, tabModel, tabShowing, injector);
        showLevelPack = injector->TryGet<ShowLevelPackSignal>();
        hideLevelPack = injector->TryGet<HideLevelPackSignal>();
    }

    void OnRegister() override;
};

}  // namespace vora
