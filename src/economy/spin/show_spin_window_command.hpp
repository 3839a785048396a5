#pragma once
// Opens the spin window for a daily or a level spin, reporting the offer of its double
// ("Ad_Rewarded_Offered" from "Spin Reward Window") as it opens. Nothing opens while a spin window is open,
// for a daily spin that is not offered now, or with a config that cannot make a spin (each logged).
#include "economy/spin/spin_model.hpp"
#include "framework/core/vora_command.hpp"
#include "services/analytics/ianalytics_service.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Bound to ShowSpinWindowSignal.
class ShowSpinWindowCommand : public VoraCommand {
public:
    bool isDailySpin = false;
    SpinModel* spinModel = nullptr;
    WindowFactory* windowFactory = nullptr;
    WindowModel* windowModel = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT(isDailySpin, spinModel, windowFactory, windowModel, analyticsService)

    void Execute() override;
};

}  // namespace vora
