#pragma once
// The first-time tutorial's state: the player is in it while the current level of the first pack
// is one of the tutorial levels that open that pack. It starts from the saved progress and can only
// end during a run; the end is announced once, with FTUERefreshSignal(false), as the next level
// loads.
#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "ui/tabs/ftue_refresh_signal.hpp"
#include "ui/tabs/iftue_state.hpp"

namespace vora {

/// Whether the opening tutorial levels are still being played.
class FTUEModel final : public IFTUEState {
public:
    LevelPacksModel* levelPacksModel = nullptr;
    LevelPacksConfig* levelPacksConfig = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    FTUERefreshSignal* ftueRefresh = nullptr;
    VORA_INJECT(levelPacksModel, levelPacksConfig, gameplayLoaded, ftueRefresh)

    FTUEModel() = default;
    FTUEModel(const FTUEModel&) = delete;
    FTUEModel& operator=(const FTUEModel&) = delete;

    /// Listens to level loads and reads the state from the saved progress.
    void Init();

    bool IsFTUE() const override { return isFTUE; }
    /// The tutorial levels at the start of the first pack (the index of its first other level);
    /// 0 without packs, and 0 when every level of the first pack is a tutorial level.
    int NumFTUELevels() const;

private:
    bool CalculateFTUE();
    void OnGameplayLoaded();

    Connection loaded_;
    bool isFTUE = false;
};

}  // namespace vora
