/*
 * Keeps the undo and redo buttons and the lit counter in step with the level being played by
 * asking its model each frame, with no signals involved. A click and a shortcut end in the same
 * OnClick, because the shortcut presses the button and so obeys its interactable state.
 */
#include "gameplay/hud/gameplay_tools.hpp"

#include "engine/scene/ui_text.hpp"
#include "gameplay/controller/gameplay_controller.hpp"

namespace vora {
namespace {

// Null while no level is played, which the buttons treat as nothing to undo or redo.
GameplayModel* PlayedModel() {
    GameplayController* controller = GameplayController::Playing();
    return controller ? controller->gameplayModel() : nullptr;
}

}  // namespace

void UndoButton::Update() {
    VoraButton::Update();
    const GameplayModel* model = PlayedModel();
    const bool can = model && model->CanUndo();
    if (can != Interactable()) SetInteractable(can);
}

void RedoButton::Update() {
    VoraButton::Update();
    const GameplayModel* model = PlayedModel();
    const bool can = model && model->CanRedo();
    if (can != Interactable()) SetInteractable(can);
}

void UndoButtonMediator::OnRegister() {
    connections +=
        inputMap->Bind({Key::Z, false, true}, "UndoButtonMediator", [this] { PressButtonFromKey(*view); });
    VoraButtonMediator<UndoButton>::OnRegister();
    // Off from the start; Update turns it on once the model has a step to take back.
    view->SetInteractable(false);
}

void UndoButtonMediator::OnRemove() {
    // Ends the key binding, whose action uses this mediator and its view.
    connections.Clear();
    VoraButtonMediator<UndoButton>::OnRemove();
}

void UndoButtonMediator::OnClick() {
    if (GameplayController* controller = GameplayController::Playing()) controller->Undo();
}

void RedoButtonMediator::OnRegister() {
    // The flags are shift, then ctrl; the shift flag alone sets this press apart from undo's.
    connections +=
        inputMap->Bind({Key::Z, true, true}, "RedoButtonMediator", [this] { PressButtonFromKey(*view); });
    VoraButtonMediator<RedoButton>::OnRegister();
    view->SetInteractable(false);
}

void RedoButtonMediator::OnRemove() {
    connections.Clear();
    VoraButtonMediator<RedoButton>::OnRemove();
}

void RedoButtonMediator::OnClick() {
    if (GameplayController* controller = GameplayController::Playing()) controller->Redo();
}

void LitCounterView::LateUpdate() {
    GameplayController* controller = GameplayController::Playing();
    const GameplayModel* model = controller ? controller->gameplayModel() : nullptr;
    std::string value;
    // Two lit of five gives "2/5"; in the other cases the value stays empty, which blanks the
    // text.
    if (model && !controller->tutorialLevel() && model->DestinationCount() > 0)
        value = std::to_string(model->LitDestinations()) + "/" + std::to_string(model->DestinationCount());
    if (value == shown_) return;
    shown_ = value;
    if (text) text->text = value;
}

}  // namespace vora
