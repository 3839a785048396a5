#pragma once
// Keeps a DailyPuzzleButton on the daily record (the prize while today's waits, the streak) and
// opens today's puzzle on a press: the level's placement request, the load, then the gameplay tab,
// as a level button does. A press while today's puzzle is on the board and solved plays it again.
#include "economy/daily/daily_puzzle_button.hpp"
#include "economy/daily/daily_puzzle_model.hpp"
#include "economy/daily/daily_puzzle_signals.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "progression/screens/level_pack_navigation.hpp"

namespace vora {

class DailyPuzzleMediator : public VoraButtonMediator<DailyPuzzleButton> {
public:
    DailyPuzzleModel* dailyPuzzleModel = nullptr;
    DailyPuzzleWonSignal* dailyPuzzleWon = nullptr;
    ILevelPackNavigation* navigation = nullptr;
    framework::GameplayModel* gameplayModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<DailyPuzzleButton>, dailyPuzzleModel, dailyPuzzleWon, navigation,
                        gameplayModel)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void Refresh();
};

}  // namespace vora
