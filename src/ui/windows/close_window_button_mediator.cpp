/*
 * Connects the click to WindowModel::Hide, asking for the parent window only at click time.
 */
#include "ui/windows/close_window_button_mediator.hpp"

namespace vora {

void CloseWindowButtonMediator::OnRegister() {
    connections += view->OnClick.AddListener([this] { windowModel->Hide(view->ParentWindow()); });
}

}  // namespace vora
