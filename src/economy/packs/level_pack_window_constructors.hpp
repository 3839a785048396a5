#pragma once
// Fill the pack economy's windows for one pack.
#include "economy/packs/level_pack_economy_config.hpp"
#include "economy/packs/level_pack_locked_window.hpp"
#include "economy/packs/level_pack_reward_window.hpp"
#include "engine/di/injector.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "services/localization/localization_model.hpp"
#include "ui/windows/iwindow_constructor.hpp"

namespace vora {

/// The locked window of a pack: its colour, title, price and how it opens.
class LevelPackLockedWindowConstructor : public IWindowConstructor<LevelPackLockedWindow> {
public:
    explicit LevelPackLockedWindowConstructor(int packID = 0) : packID(packID) {}
    int packID;
    LevelPacksModel* levelPacksModel = nullptr;
    LevelPackEconomyConfig* economyConfig = nullptr;
    LocalizationModel* localizationModel = nullptr;
    VORA_INJECT(levelPacksModel, economyConfig, localizationModel)

    void Construct(LevelPackLockedWindow& window) override;
};

/// The reward window of a pack: the medal its stars earn, its reward, its colour.
class LevelPackRewardWindowConstructor : public IWindowConstructor<LevelPackRewardWindow> {
public:
    explicit LevelPackRewardWindowConstructor(int packID = 0) : packID(packID) {}
    int packID;
    LevelPacksModel* levelPacksModel = nullptr;
    LevelPackEconomyConfig* economyConfig = nullptr;
    VORA_INJECT(levelPacksModel, economyConfig)

    void Construct(LevelPackRewardWindow& window) override;
};

}  // namespace vora
