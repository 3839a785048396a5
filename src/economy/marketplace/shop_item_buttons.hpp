#pragma once
// The shop tab's two offers. The free currency button shows its amount and, while its timer runs,
// the time left in place of its icon; the daily spin button shows the time to the next spin in
// place of its label. While a button cannot be pressed its background takes `disabledColor`; it
// takes its own colour back once it can. The mediators set the state every frame (OnFrame).
#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "framework/views/vora_button.hpp"

namespace vora {

class Graphic;
class SceneObject;
class UiText;

/// The free currency offer.
class RewardedShopItemButton : public VoraButton {
public:
    UiText* currencyAmount = nullptr;
    UiText* timeCounter = nullptr;
    Graphic* buttonIcon = nullptr;
    Graphic* background = nullptr;
    Color disabledColor = Color::Black();
    /// Whether a claim starts the timer (authoring).
    bool isTimeLimited = true;
    /// The icon's colour while the button can be pressed, remembered on the first change.
    Color baseIconColor = Color::Black();

    /// Raised every frame while the button is enabled.
    Signal<> OnFrame;

    /// The amount text: "x" and the amount.
    void SetData(int amount);
    /// Shows the time left while it is above 0, the icon otherwise.
    void SetTime(float timeRemaining);
    void SetInteractable(bool interactable) override;

protected:
    void Awake() override;
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    /// Whether baseIconColor holds the icon's own colour: black is a colour too, not "unset".
    bool baseIconColorSet_ = false;
    Color baseBackground_;
};

/// The daily spin offer.
class DailyShopItemButton : public VoraButton {
public:
    UiText* timeCounter = nullptr;
    /// The label shown while the spin is ready.
    SceneObject* buttonText = nullptr;
    Graphic* background = nullptr;
    Color disabledColor = Color::Black();

    /// Raised every frame while the button is enabled.
    Signal<> OnFrame;

    /// Shows the time left while it is above 0, the label otherwise.
    void SetTime(float timeRemaining);
    void SetInteractable(bool interactable) override;

protected:
    void Awake() override;
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    Color baseBackground_;
};

}  // namespace vora
