#pragma once
// The close button of the level list.
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "progression/packs/level_packs_signals.hpp"

namespace vora {

/// Closes the open level list.
class CloseLevelPackButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Dispatches HideLevelPackSignal on press.
class CloseLevelPackButtonMediator : public VoraButtonMediator<CloseLevelPackButton> {
public:
    HideLevelPackSignal* hideLevelPack = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<CloseLevelPackButton>, hideLevelPack)

    void OnClick() override { hideLevelPack->Dispatch(); }
};

}  // namespace vora
