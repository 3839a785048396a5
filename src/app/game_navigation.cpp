#include "app/game_navigation.hpp"

#include "engine/core/log.hpp"
#include "engine/di/injector.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void GameLevelPackNavigation::PlayLevel(const Tuple<int, int>& level) {
    loaded_ = level;
    if (!injector_) return;
    if (auto* load = injector_->TryGet<LoadGameplaySignal>()) load->Dispatch(level);
}

void GameLevelPackNavigation::ShowGameplayTab() {
    if (!injector_) return;
    if (auto* show = injector_->TryGet<ShowTabSignal>()) show->Dispatch(TabType::Gameplay);
}

void GameLevelPackNavigation::ShowPackLocked(int packID) {
    Log::Info("[Gameplay] Pack " + std::to_string(packID + 1) + " is locked.");
}

}  // namespace vora
