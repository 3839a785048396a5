/*
 * Links a button to the back key by keeping the handler's entry in the BackManager in step with
 * its enabled state.
 */
#include "ui/back/back_handler.hpp"

#include "engine/runtime/scene_object.hpp"
#include "framework/core/action_extensions.hpp"
#include "framework/views/vora_button.hpp"
#include "ui/back/back_manager.hpp"

namespace vora {

BackHandler::~BackHandler() {
    // Also when the scene is torn down without destruction callbacks.
    BackManager::Instance().RemoveHandler(*this);
}

void BackHandler::Back() {
    VoraButton* button = Object().GetComponent<VoraButton>();
    if (!button || !button->Interactable()) return;
    ActionExtensions::Dispatch(button->OnClick);
}

void BackHandler::OnEnable() {
    BackManager::Instance().RegisterHandler(*this);
}

// Destruction may follow this with up to two more removals; erasing an absent handler changes
// nothing.
void BackHandler::OnDisable() {
    BackManager::Instance().RemoveHandler(*this);
}

void BackHandler::OnDestroy() {
    BackManager::Instance().RemoveHandler(*this);
}

}  // namespace vora
