/*
 * Relays engine focus callbacks to listeners, who must null-check the event pointer because
 * Instance() can give none.
 */
#include "framework/utils/application_focus_manager.hpp"

namespace vora {

Event<bool>* ApplicationFocusManager::ApplicationFocusChanged() {
    ApplicationFocusManager* manager = Instance();
    return manager ? &manager->FocusChanged : nullptr;
}

void ApplicationFocusManager::OnApplicationFocus(bool focused) {
    FocusChanged.Dispatch(focused);
}

}  // namespace vora
