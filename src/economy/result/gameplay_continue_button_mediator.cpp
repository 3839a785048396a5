#include "economy/result/gameplay_continue_button_mediator.hpp"

#include "economy/result/result_window.hpp"
#include "economy/result/result_window_constructor.hpp"

namespace vora {

void GameplayContinueButtonMediator::OnClick() {
    const auto& winData = gameplayModel->winData();
    if (!winData) return;
    // A second press while the window opens, or one behind it, opens no second window.
    for (Window* open : windowModel->Windows())
        if (dynamic_cast<ResultWindow*>(open)) return;
    windowFactory->CreateWindow<ResultWindow>(ResultWindowConstructor(*winData)).Show();
}

}  // namespace vora
