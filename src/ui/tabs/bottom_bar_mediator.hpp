#pragma once
// Puts the bottom bar into gameplay mode on the gameplay tab.
#include "framework/core/vora_mediator.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

class TabModel;
class TabShowingSignal;

/// Mediator of BottomBar.
class BottomBarMediator : public VoraMediator<BottomBar> {
public:
    TabModel* tabModel = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    VORA_INJECT(view, tabModel, tabShowing)

    void OnRegister() override;
};

}  // namespace vora
