/*
 * Turns signals about the level and the hint into one Refresh, which rereads both models instead
 * of tracking changes itself. A press goes the other way: it is logged, then dispatched as a
 * toggle.
 */
#include "economy/hints/hints_button_mediator.hpp"

#include "engine/runtime/scene_object.hpp"
#include "gameplay/flow/vora_api.hpp"

namespace vora {

void HintsButtonMediator::OnRegister() {
    connections += gameplayLoaded->AddListener([this](Tuple<int, int> level) { OnGameplayLoaded(level); });
    // HintsModel also sends false at the end of each level load and toggle, so a refresh that ran
    // before the model took the new level is corrected here.
    connections += hintsCTARefresh->AddListener([this](bool cta) {
        view->cta = cta;
        // The model has settled by the time it asks for (or stops) the pulse.
        Refresh();
    });
    connections += gameplaySolved->AddListener([this](const GameplayWinData&) { Refresh(); });
    connections += levelShown->AddListener([this](bool) { Refresh(); });
    connections += hintActivated->AddListener([this] { Refresh(); });
    connections += hintDeactivated->AddListener([this] { Refresh(); });
    connections += inputMap->Bind({Key::H}, "HintsButtonMediator", [this] { PressButtonFromKey(*view); });
    VoraButtonMediator<HintsButton>::OnRegister();
    // Made after a level was loaded: take that level's state; before any load, wait hidden.
    const Tuple<int, int> level = VoraApi::currentLevel;
    if (level.first() >= 0 && level.second() >= 0)
        OnGameplayLoaded(level);
    else
        view->Object().SetActive(false);
}

// The listeners capture `this`, so they must be dropped before the mediator goes away.
void HintsButtonMediator::OnRemove() {
    connections.Clear();
    VoraButtonMediator<HintsButton>::OnRemove();
}

void HintsButtonMediator::OnGameplayLoaded(const Tuple<int, int>& level) {
    const LevelConfig* config = levelPacksConfig ? levelPacksConfig->GetLevel(level) : nullptr;
    // A level without a config counts as an ordinary one and shows the button.
    view->Object().SetActive(!(config && config->isTutorial));
    Refresh();
}

void HintsButtonMediator::Refresh() {
    view->SetInteractable(gameplayModel->IsLevelShown() && !gameplayModel->IsLevelSolved());
    view->SetActive(hintsModel->IsHintActive());
    view->SetHintPrice(hintsModel->GetHintPrice());
}

void HintsButtonMediator::OnClick() {
    const Tuple<int, int> level = VoraApi::currentLevel;
    // Logged before the dispatch, which may flip IsHintActive: with the hint off, a press must log
    // "HintsEnable".
    analyticsService->LogEvent(
        AnalyticsEvent::Create(hintsModel->IsHintActive() ? "HintsDisable" : "HintsEnable")
            .Parameter("packID", level.first())
            .Parameter("levelID", level.second()));
    toggleHint->Dispatch();
    Refresh();
}

}  // namespace vora
