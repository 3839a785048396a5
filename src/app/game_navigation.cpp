/*
 * Turns the pack screens' requests into signals dispatched through the injector set at that
 * moment, and reads the loaded level from VoraApi's static state. Without an injector a request is
 * dropped silently, as happens once the asset error screen has cleared it.
 */
#include "app/game_navigation.hpp"

#include "economy/ads/try_show_ad_signal.hpp"
#include "engine/core/log.hpp"
#include "engine/di/injector.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

void GameLevelPackNavigation::PlayLevel(const Tuple<int, int>& level) {
    if (!injector_) return;
    injector_->Get<LoadGameplaySignal>().Dispatch(level);
}

std::optional<Tuple<int, int>> GameLevelPackNavigation::LoadedLevel() const {
    // A negative part means that no level is loaded, while (0, 0) counts as one. This needs no
    // injector, unlike the requests.
    if (VoraApi::currentLevel.first() < 0 || VoraApi::currentLevel.second() < 0) return std::nullopt;
    return VoraApi::currentLevel;
}

void GameLevelPackNavigation::ShowGameplayTab() {
    if (!injector_) return;
    injector_->Get<ShowTabSignal>().Dispatch(TabType::Gameplay);
}

void GameLevelPackNavigation::RequestLevelPlacement() {
    if (!injector_) return;
    injector_->Get<TryShowAdSignal>().Dispatch(AdPlacement::Level);
}

void GameLevelPackNavigation::ShowPackLocked(int packID) {
    if (!injector_) return;
    injector_->Get<ShowLevelPackLockedSignal>().Dispatch(packID);
}

}  // namespace vora
