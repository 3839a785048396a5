#pragma once
// HintActivatedSignal, HintDeactivatedSignal -> tells the gameplay scene through VoraApi whether
// the hint is now on.
#include "economy/hints/hints_model.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {

/// Raises VoraApi::HintsActivated while a hint is on, VoraApi::HintsDeactivated otherwise.
class DispatchVoraApiHintCommand : public VoraCommand {
public:
    HintsModel* hintsModel = nullptr;
    VORA_INJECT(hintsModel)

    void Execute() override {
        if (hintsModel->IsHintActive())
            VoraApi::HintsActivated.Dispatch();
        else
            VoraApi::HintsDeactivated.Dispatch();
    }
};

}  // namespace vora
