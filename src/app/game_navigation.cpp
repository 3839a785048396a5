#include "app/game_navigation.hpp"

#include "engine/core/log.hpp"
#include "engine/di/injector.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void GameLevelPackNavigation::PlayLevel(const Tuple<int, int>& level) {
    if (!injector_) return;
    if (auto* load = injector_->TryGet<LoadGameplaySignal>()) load->Dispatch(level);
}

std::optional<Tuple<int, int>> GameLevelPackNavigation::LoadedLevel() const {
    if (VoraApi::currentLevel.first() < 0 || VoraApi::currentLevel.second() < 0) return std::nullopt;
    return VoraApi::currentLevel;
}

void GameLevelPackNavigation::ShowGameplayTab() {
    if (!injector_) return;
    if (auto* show = injector_->TryGet<ShowTabSignal>()) show->Dispatch(TabType::Gameplay);
}

void GameLevelPackNavigation::ShowPackLocked(int packID) {
    Log::Info("[Gameplay] Pack " + std::to_string(packID + 1) + " is locked.");
}

}  // namespace vora
