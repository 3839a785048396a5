#pragma once
// Keeps the heads-up stars on the loaded level: all out when it loads, lit as they are collected.
#include "framework/core/vora_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "gameplay/hud/gameplay_stars_view.hpp"
#include "progression/packs/level_packs_config.hpp"

namespace vora {

/// Mediator of GameplayStarsView.
class GameplayStarsMediator : public VoraMediator<GameplayStarsView> {
public:
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    StarsChangedSignal* starsChanged = nullptr;
    LevelPacksConfig* levelPacksConfig = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<GameplayStarsView>, gameplayLoaded, starsChanged, levelPacksConfig)

    void OnRegister() override;
    void OnRemove() override { connections.Clear(); }
};

}  // namespace vora
