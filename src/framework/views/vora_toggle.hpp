#pragma once
// A switch: a background that takes the active or inactive colour and a knob that slides
// between its authored x and the mirrored x, squashing as it goes. A click flips it when
// toggleOnClick is set; otherwise its owner sets it.
#include "engine/core/event.hpp"
#include "engine/render/color.hpp"
#include "framework/views/vora_button.hpp"

namespace vora {

class RectTransform;
class UiImage;

/// The framework's on/off switch.
class VoraToggle : public VoraButton {
public:
    /// Duration of the colour change and the knob's slide.
    static constexpr float kSlideDuration = 0.25f;
    /// Duration of one half of the knob's squash.
    static constexpr float kSquashDuration = 0.125f;

    Color activeColor = Color::White();
    Color inactiveColor = Color::White();
    /// Takes activeColor or inactiveColor.
    UiImage* background = nullptr;
    /// The knob.
    RectTransform* button = nullptr;
    /// Whether a click flips the switch.
    bool toggleOnClick = false;
    /// The knob's local x when the switch was created (the inactive place).
    float startX = 0.0f;
    bool isActive = false;

    /// Sets the state; animates only when it changes.
    void SetActive(bool active);
    /// Changes the active colour and animates to the current state.
    void SetActiveColor(Color color);
    bool IsActive() const { return isActive; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

    /// A click: flips the switch when toggleOnClick is set.
    virtual void HandleClick();
    /// Animates the background and the knob to the current state.
    virtual void Refresh();

private:
    Connection handleClick_;
};

}  // namespace vora
