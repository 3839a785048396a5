#pragma once
// The spin window's double: the same prize once more through the rewarded placement DoubleSpin.
#include "framework/views/vora_button.hpp"

namespace vora {

class SceneObject;

class SpinDoubleButton : public VoraButton {
public:
    /// The badge that says a placement plays (authoring, optional).
    SceneObject* adIcon = nullptr;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
