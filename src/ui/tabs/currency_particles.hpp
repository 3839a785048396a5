#pragma once
// The currency burst over windows: a particle burst towards a second counter drawn above the
// windows, which shows while a window is open and hides again after the burst.
#include "framework/views/scene_view.hpp"

namespace vora {

class ParticleSystem;
class SceneObject;

/// Burst and counter above the windows.
class CurrencyParticles : public SceneView {
public:
    static constexpr float kHideDuration = 0.15f;
    static constexpr float kShowDuration = 0.2f;

    /// The object of the counter above the windows.
    SceneObject* currency = nullptr;
    ParticleSystem* particles = nullptr;

    void HideCurrency(bool animate);
    void ShowCurrency(bool animate);
    /// Replays the burst and/or shows the counter, then hides the counter after twice the
    /// particle duration.
    void Animate(bool showCounter, bool animateParticles);

protected:
    void Start() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void ScaleCounter(float scale, float duration, bool overshoot);
};

}  // namespace vora
