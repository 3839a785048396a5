#include "app/game_navigation.hpp"

#include "engine/core/log.hpp"
#include "engine/di/injector.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void GameLevelPackNavigation::PlayLevel(const Tuple<int, int>& level) {
    loaded_ = level;
    Log::Info("[Gameplay] Level chosen: " + std::to_string(level.first() + 1) + "-" +
              std::to_string(level.second() + 1));
}

void GameLevelPackNavigation::ShowGameplayTab() {
    if (!injector_) return;
    if (auto* show = injector_->TryGet<ShowTabSignal>()) show->Dispatch(TabType::Gameplay);
}

void GameLevelPackNavigation::ShowPackLocked(int packID) {
    Log::Info("[Gameplay] Pack " + std::to_string(packID + 1) + " is locked.");
}

}  // namespace vora
