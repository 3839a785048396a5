/*
 * Opens a spin window once its checks pass, in order: a usable config, no spin window open, and
 * for a daily spin its availability.
 */
#include "economy/spin/show_spin_window_command.hpp"

#include <cmath>
#include <string>

#include "economy/spin/spin_window.hpp"
#include "economy/spin/spin_window_constructor.hpp"
#include "engine/core/log.hpp"

namespace vora {

void ShowSpinWindowCommand::Execute() {
    if (!windowFactory || !spinModel->CanSpin()) return;
    // SpinModel keeps one spin in progress, so starting another would replace the first one's
    // prize.
    for (Window* open : windowModel->Windows())
        if (dynamic_cast<SpinWindow*>(open)) {
            Log::Warning("[Spin] A spin window is open already; no second one opens.");
            return;
        }
    // Level spins are not checked here: IsLevelSpinAvailable draws anew at each call and could
    // contradict the offer already made.
    if (isDailySpin && !spinModel->IsDailySpinAvailable()) {
        Log::Warning("[Spin] The daily spin is not offered now (next in " +
                     std::to_string(static_cast<long long>(std::ceil(spinModel->TimeToNextDailySpin()))) +
                     " s).");
        return;
    }
    // Only a window that opens offers its double: a refused request offers nothing.
    if (analyticsService)
        analyticsService->LogEvent(
            AnalyticsEvent::Create("Ad_Rewarded_Offered").Parameter("window", "Spin Reward Window"));
    windowFactory->CreateWindow<SpinWindow>(SpinWindowConstructor(isDailySpin)).Show();
}

}  // namespace vora
