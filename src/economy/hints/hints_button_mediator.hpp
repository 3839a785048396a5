#pragma once
// Keeps the hint button on the hint state: the price of switching the hint on (none once paid in
// the level), the "on" look, the call-to-action pulse, and the whole button hidden on tutorial
// levels, which show their hint by themselves. A press dispatches ToggleHintSignal. From the
// level's winning move until the next level loads, and while the board shows no level, the button
// takes no press. The H key presses it. A press logs "HintsEnable" (the hint was off) or "HintsDisable"
// first.
#include "economy/hints/hints_button.hpp"
#include "economy/hints/hints_model.hpp"
#include "economy/hints/hints_signals.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_input_map.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "services/analytics/ianalytics_service.hpp"

namespace vora {

/// Mediator of HintsButton.
class HintsButtonMediator : public VoraButtonMediator<HintsButton> {
public:
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    GameplaySolvedSignal* gameplaySolved = nullptr;
    LevelShownSignal* levelShown = nullptr;
    framework::GameplayModel* gameplayModel = nullptr;
    LevelPacksConfig* levelPacksConfig = nullptr;
    ToggleHintSignal* toggleHint = nullptr;
    HintsCTARefreshSignal* hintsCTARefresh = nullptr;
    HintActivatedSignal* hintActivated = nullptr;
    HintDeactivatedSignal* hintDeactivated = nullptr;
    HintsModel* hintsModel = nullptr;
    /// H toggles the hint as a press of the button does.
    GameplayInputMap* inputMap = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<HintsButton>, gameplayLoaded, gameplaySolved, levelShown,
                        gameplayModel, levelPacksConfig, toggleHint, hintsCTARefresh, hintActivated,
                        hintDeactivated, hintsModel, inputMap, analyticsService)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void OnGameplayLoaded(const Tuple<int, int>& level);
    void Refresh();
};

}  // namespace vora
