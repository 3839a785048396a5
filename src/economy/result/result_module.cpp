#include "economy/result/result_module.hpp"

#include "economy/result/gameplay_continue_button_mediator.hpp"
#include "economy/result/level_spin_button_mediator.hpp"
#include "economy/result/result_continue_button_mediator.hpp"
#include "economy/result/result_restart_button_mediator.hpp"
#include "economy/result/show_result_window_command.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "economy/result/try_claim_level_reward_command.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {

void ResultModule::MapBindings() {
    // IStarRewardRate is the pack economy's (LevelPackEconomyModule). The continue and restart signals
    // the window's buttons send are the gameplay flow's; the spin button's ShowSpinWindowSignal is the
    // spin's (SpinModule).

    BindSignalToCommand<GameplayWonSignal, ShowResultWindowCommand>();
    // Claiming is idempotent: a second claim of the same stars pays 0.
    BindSignalToCommand<WindowShownSignal, TryClaimLevelRewardCommand>();

    mediationBinder->Bind<ResultContinueButton>().To<ResultContinueButtonMediator>();
    mediationBinder->Bind<ResultRestartButton>().To<ResultRestartButtonMediator>();
    mediationBinder->Bind<LevelSpinButton>().To<LevelSpinButtonMediator>();
    // The heads-up display's continue button opens this feature's window.
    mediationBinder->Bind<GameplayContinueButton>().To<GameplayContinueButtonMediator>();
}

}  // namespace vora
