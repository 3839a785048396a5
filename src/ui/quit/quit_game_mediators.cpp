/*
 * Opens the quit window from one button and requests the application's quit from the other.
 */
#include "ui/quit/quit_game_mediators.hpp"

#include "engine/core/log.hpp"

namespace vora {

void TryQuitGameButtonMediator::OnClick() {
    windowFactory->CreateWindow<QuitGameWindow>().Show();
}

void CloseAppButtonMediator::OnClick() {
    // The injected engine comes first, the current one is the fallback.
    Engine* running = engine ? engine : Engine::Current();
    if (!running) {
        Log::Error("[Quit] No running application to quit.");
        return;
    }
    Log::Info("[Quit] Quitting from the quit window");
    running->Loop().RequestQuit();
}

}  // namespace vora
