#pragma once
// Plays the currency burst on a gain, a frame later, showing the counter above the windows while
// one is open; hides that counter when the last window closes.
#include "economy/currency/economy_model.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/core/vora_mediator.hpp"
#include "ui/tabs/currency_particles.hpp"
#include "ui/windows/window_hidden_signal.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Mediator of CurrencyParticles.
class CurrencyParticlesMediator : public VoraMediator<CurrencyParticles> {
public:
    /// Gains above this replay the particles.
    static constexpr int kBurstThreshold = 20;

    EconomyModel* economyModel = nullptr;
    WindowModel* windowModel = nullptr;
    WindowHiddenSignal* windowHidden = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<CurrencyParticles>, economyModel, windowModel, windowHidden)

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnCurrencyChanged(int change);
    bool WindowOpen() const;

    RoutineHandle pending_;
};

}  // namespace vora
