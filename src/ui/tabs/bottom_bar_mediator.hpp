#pragma once
// Puts the bottom bar into gameplay mode on the gameplay tab, and keeps it out of view while the
// first-time tutorial runs.
#include "framework/core/vora_mediator.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/ftue_refresh_signal.hpp"
#include "ui/tabs/iftue_state.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class TabModel;
class TabShowingSignal;

/// Mediator of BottomBar.
class BottomBarMediator : public VoraMediator<BottomBar> {
public:
    TabModel* tabModel = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    /// The tutorial's state and its changes; none in a context without the tutorial.
    IFTUEState* ftue = nullptr;
    FTUERefreshSignal* ftueRefresh = nullptr;

    template <class Visitor>
    void Inject(Visitor& visitor) {
        visitor(view, tabModel, tabShowing);
        Injector* injector = nullptr;
        visitor(injector);
        ftue = injector ? injector->TryGet<IFTUEState>() : nullptr;
        ftueRefresh = injector ? injector->TryGet<FTUERefreshSignal>() : nullptr;
    }

    void OnRegister() override;
};

}  // namespace vora
