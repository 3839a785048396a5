#pragma once
// A press of the continue button over a won level opens that win's result window at once, unless
// one is open already; the press makes no click sound or haptic.
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/hud/gameplay_continue_button.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Mediator of GameplayContinueButton.
class GameplayContinueButtonMediator : public VoraButtonMediator<GameplayContinueButton> {
public:
    framework::GameplayModel* gameplayModel = nullptr;
    WindowFactory* windowFactory = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<GameplayContinueButton>, gameplayModel, windowFactory, windowModel)

    void OnClick() override;
    void PlayClickSFX() override {}
};

}  // namespace vora
