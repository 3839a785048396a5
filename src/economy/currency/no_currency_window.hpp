#pragma once
// The not-enough-currency window: opened when a spend fails, it says how coins are earned and
// offers the shop. A touch beside it or the back key closes it; a gain of coins closes it too.
#include "engine/di/mediation_binder.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/windows/window.hpp"

namespace vora {

/// The window.
class NoCurrencyWindow : public Window {
public:
    NoCurrencyWindow() { hideOnFadeClick = true; }
};

/// The window's button to the shop.
class NoCurrencyShopButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
