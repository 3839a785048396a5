#pragma once
// The hint button of the gameplay tab: its price (shown only above 0), an "on" look while a hint
// is on, and the call-to-action pulse of VoraButton on its rim, with the bulb breathing along.
#include <string>

#include "framework/views/vora_button.hpp"

namespace vora {

class SceneObject;
class Transform;
class UiText;

/// Switches the hint on and off.
class HintsButton : public VoraButton {
public:
    /// Relative size change of the bulb's breath while the call to action runs.
    static constexpr float kBreathStrength = 0.12f;

    /// The text of the price (authoring).
    UiText* hintPrice = nullptr;
    /// Holds the price; shown only for a price above 0 (authoring).
    SceneObject* hintPriceGO = nullptr;
    /// Shown while a hint is on (authoring).
    SceneObject* activeGO = nullptr;
    /// Breathes with the call to action (authoring, optional).
    Transform* breathTarget = nullptr;

    /// Writes the price as decimal text; the price is shown only above 0.
    void SetHintPrice(int price);
    /// Shows or hides the "on" look.
    void SetActive(bool active);

protected:
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
