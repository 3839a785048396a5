/*
 * Wires a level's winning move to the command that books it, and the buttons to their mediator.
 * The model is made while binding but gets its dependencies only in Initialize.
 */
#include "economy/daily/daily_puzzle_module.hpp"

#include <memory>

#include "economy/daily/daily_puzzle_mediator.hpp"
#include "economy/daily/daily_puzzle_model.hpp"
#include "economy/daily/daily_puzzle_signals.hpp"
#include "economy/daily/record_daily_win_command.hpp"
#include "engine/platform/preferences_store.hpp"
#include "gameplay/flow/gameplay_signals.hpp"

namespace vora {

void DailyPuzzleModule::MapBindings() {
    injectionBinder->Bind<DailyPuzzleModel>().ToValue(
        std::make_unique<DailyPuzzleModel>(GetInstance<PreferencesStore>()));
    injectionBinder->Bind<DailyPuzzleWonSignal>().ToSingleton();
    BindSignalToCommand<GameplaySolvedSignal, RecordDailyWinCommand>();
    mediationBinder->Bind<DailyPuzzleButton>().To<DailyPuzzleMediator>();
}

void DailyPuzzleModule::Initialize() {
    // The model was constructed by hand, so its economyModel and localClock stay null until this
    // call.
    injectionBinder->InjectInto(GetInstance<DailyPuzzleModel>());
}

}  // namespace vora
