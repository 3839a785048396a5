#pragma once
// The result window's offer of a level spin. Not interactable means gone: invisible and inert,
// unlike other buttons, which only dim.
#include "framework/views/vora_button.hpp"

namespace vora {

class SceneObject;

/// Opens the spin window for a level spin.
class LevelSpinButton : public VoraButton {
public:
    /// Shown when the spin costs a placement (authoring, optional).
    SceneObject* adIcon = nullptr;
    bool isSpinFree = true;

    /// Shows the ad icon only for a spin that is not free.
    void SetData(bool spinFree);
    /// Alpha 1 and input when true; alpha 0 and no input when false.
    void SetInteractable(bool interactable) override;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
