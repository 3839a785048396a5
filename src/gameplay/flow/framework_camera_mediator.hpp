#pragma once
// Darkens the main camera's background while the gameplay tab is shown: from its start colour to
// black as a switch to the gameplay tab starts, and back for any other tab, each over 0.2 s.
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/framework_camera.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

/// Tweens the main camera's colour with the tab being shown.
class FrameworkCameraMediator : public VoraMediator<FrameworkCamera> {
public:
    TabShowingSignal* tabShowing = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<FrameworkCamera>, tabShowing)

    void OnRegister() override {
        view->SetBackgroundColor(view->startColor, 0.0f);
        connections += tabShowing->AddListener([this](TabType tab) {
            view->SetBackgroundColor(
                tab == TabType::Gameplay ? FrameworkCamera::kGameplayColor : view->startColor,
                FrameworkCamera::kColorSeconds);
        });
    }
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
