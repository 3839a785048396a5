#pragma once
// A pressable interface button: shrinks while pressed and springs back on release, clicks
// through OnClick, and optionally pulses its call-to-action graphic between its own colour and
// the palette's call-to-action colour. Interactable through the canvas group of its object.
//
// Authoring fields are read when the button is created, so set them on an inactive object:
//
//   object.SetActive(false);
//   auto& button = object.AddComponent<VoraButton>();
//   button.ctaTarget = &image;
//   object.SetActive(true);
#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "engine/scene/pointer_event.hpp"
#include "framework/views/button_palette.hpp"
#include "framework/views/scene_view.hpp"

namespace vora {

class CanvasGroup;
class Graphic;
class Transform;

/// The framework's pressable button.
class VoraButton : public SceneView,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
public:
    /// Duration of the press-down scale.
    static constexpr float kPressDuration = 0.05f;
    /// Duration of the release towards the overshoot (or straight back after a drag).
    static constexpr float kReleaseDuration = 0.1f;
    /// Duration of the return from the overshoot.
    static constexpr float kSettleDuration = 0.05f;

    /// Supplies the call-to-action colour; injected when the container has a palette.
    IButtonPalette* colorConfig = nullptr;
    /// What the press animation scales; the button's own transform when unset.
    Transform* animationTarget = nullptr;
    /// Relative size change of the press animation.
    float animationStrength = 0.2f;
    /// Whether the call-to-action pulse runs.
    bool cta = false;
    /// The graphic whose colour pulses (optional).
    Graphic* ctaTarget = nullptr;
    /// What a click does.
    Signal<> OnClick;
    /// Colour of ctaTarget when the button was created.
    Color baseColor;

    /// The palette is optional: a container without one leaves the pulse at baseColor.
    template <class Visitor>
    void Inject(Visitor& visitor) {
        Injector* injector = nullptr;
        visitor(injector);
        // Bound by UIModule; contexts without it (tests of single screens) keep baseColor.
        colorConfig = injector ? injector->TryGet<IButtonPalette>() : nullptr;
    }

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    /// The canvas group's interactable flag; true without a canvas group.
    virtual bool Interactable() const;
    /// Sets the canvas group's flag and its alpha (1 or 0.5); nothing without a canvas group.
    virtual void SetInteractable(bool interactable);

    /// The colour of the pulse at real time `seconds` (baseColor while the pulse is off).
    Color PulseColor(double seconds) const;

protected:
    void Awake() override;
    void Update() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

    /// The press animation's target (the own transform when animationTarget is unset).
    Transform* AnimationTarget() const;

    /// Stops the press animation, whose tweens hold the target.
    void OnDestroy() override;

private:
    /// The canvas group of the button object. Looked up on every use rather than cached: a
    /// cached component could be deleted under the button.
    CanvasGroup* Group() const;
};

/// A triangle wave: rises from 0 to `length`, falls back, and repeats.
float PingPong(double t, float length);

}  // namespace vora
