#pragma once
// Fills a new spin window: the prize amounts, the position the model chose for this spin, where in
// the sector the wheel stops, and whether the double is offered.
#include "economy/spin/spin_model.hpp"
#include "economy/spin/spin_window.hpp"
#include "engine/di/injector.hpp"
#include "services/ads/iads_model.hpp"
#include "ui/windows/iwindow_constructor.hpp"

namespace vora {

class SpinWindowConstructor : public IWindowConstructor<SpinWindow> {
public:
    explicit SpinWindowConstructor(bool isDailySpin = false) : isDailySpin(isDailySpin) {}

    bool isDailySpin = false;
    SpinModel* spinModel = nullptr;
    SpinConfig* spinConfig = nullptr;
    IAdsModel* adsModel = nullptr;
    VORA_INJECT(spinModel, spinConfig, adsModel)

    void Construct(SpinWindow& window) override;
};

}  // namespace vora
