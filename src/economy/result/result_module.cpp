#include "economy/result/result_module.hpp"

#include "economy/result/gameplay_continue_button_mediator.hpp"
#include "economy/result/level_spin_button_mediator.hpp"
#include "economy/result/level_spin_offer.hpp"
#include "economy/result/result_continue_button_mediator.hpp"
#include "economy/result/result_restart_button_mediator.hpp"
#include "economy/result/show_result_window_command.hpp"
#include "economy/result/show_spin_window_signal.hpp"
#include "economy/result/star_reward_rate.hpp"
#include "economy/result/try_claim_level_reward_command.hpp"
#include "economy/result/try_show_ad_signal.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {
namespace {

/// Binds S as a single instance unless an earlier module did (keeping its listeners).
template <class S>
void BindSignal(Injector& injector) {
    if (!injector.IsBound<S>()) injector.Bind<S>().ToSingleton();
}

}  // namespace

void ResultModule::MapBindings() {
    // Stand-ins until the pack economy and spin features bind theirs.
    if (!injectionBinder->IsBound<IStarRewardRate>())
        injectionBinder->Bind<IStarRewardRate>().To<FixedStarRewardRate>().ToSingleton();
    if (!injectionBinder->IsBound<ILevelSpinOffer>())
        injectionBinder->Bind<ILevelSpinOffer>().To<NoLevelSpinOffer>().ToSingleton();

    BindSignal<ContinueGameplaySignal>(*injectionBinder);
    BindSignal<RestartGameplaySignal>(*injectionBinder);
    BindSignal<TryShowAdSignal>(*injectionBinder);
    BindSignal<ShowSpinWindowSignal>(*injectionBinder);

    BindSignalToCommand<GameplayWonSignal, ShowResultWindowCommand>();
    // Claiming is idempotent (a second claim of the same stars pays 0), so the pack economy
    // feature may bind the same command again without paying twice.
    BindSignalToCommand<WindowShownSignal, TryClaimLevelRewardCommand>();

    mediationBinder->Bind<ResultContinueButton>().To<ResultContinueButtonMediator>();
    mediationBinder->Bind<ResultRestartButton>().To<ResultRestartButtonMediator>();
    mediationBinder->Bind<LevelSpinButton>().To<LevelSpinButtonMediator>();
    // The heads-up display's continue button opens this feature's window.
    mediationBinder->Bind<GameplayContinueButton>().To<GameplayContinueButtonMediator>();
}

}  // namespace vora
