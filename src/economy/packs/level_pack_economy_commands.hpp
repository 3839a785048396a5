#pragma once
// The commands of the pack economy: the locked window and its two unlocks, the reward window and
// the reward's payment.
#include "economy/currency/economy_model.hpp"
#include "economy/currency/show_no_currency_window_signal.hpp"
#include "economy/packs/level_pack_economy_config.hpp"
#include "economy/packs/level_pack_economy_signals.hpp"
#include "engine/core/event.hpp"
#include "framework/core/vora_command.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "services/localization/localization_model.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_factory.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// Base of the unlock commands: opens a pack the player has unlocked.
class OpenPackCommand : public VoraCommand {
public:
    LoadGameplaySignal* loadGameplay = nullptr;
    ShowTabSignal* showTab = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    WindowModel* windowModel = nullptr;
    VORA_INJECT(loadGameplay, showTab, showLevelPack, windowModel)

protected:
    /// Loads the pack's first level, shows the pack list with the pack's level list open and hides
    /// the locked windows.
    void OpenPack(int packID);
};

/// ShowLevelPackLockedSignal -> the locked window of a locked pack. For -1 the current pack is
/// meant; a pack that is open needs no window, and its level list opens instead.
class ShowLevelPackLockedCommand : public VoraCommand {
public:
    int packID = -1;
    LevelPacksModel* levelPacksModel = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    WindowFactory* windowFactory = nullptr;
    VORA_INJECT(packID, levelPacksModel, showLevelPack, windowFactory)

    void Execute() override;
};

/// TryUnlockLevelPackCurrencySignal -> spends the pack's price and unlocks it in one durable step,
/// then opens it; a pack unlocked already opens without a spend; a balance below the price opens
/// the not-enough-currency window over the locked window.
class TryUnlockLevelPackCurrencyCommand : public OpenPackCommand {
public:
    int packID = -1;
    LevelPacksModel* levelPacksModel = nullptr;
    LevelPackEconomyConfig* economyConfig = nullptr;
    EconomyModel* economyModel = nullptr;
    ShowNoCurrencyWindowSignal* showNoCurrency = nullptr;
    VORA_INJECT_DERIVED(OpenPackCommand, packID, levelPacksModel, economyConfig, economyModel, showNoCurrency)

    void Execute() override;
};

/// TryUnlockLevelPackAdSignal -> requests the placement LevelPack and, when it finishes, unlocks
/// and opens the pack. One request is pending at a time; a press while one is pending does nothing.
/// Completions of other placements are ignored.
class TryUnlockLevelPackAdCommand : public OpenPackCommand {
public:
    int packID = -1;
    LevelPacksModel* levelPacksModel = nullptr;
    IAdsModel* adsModel = nullptr;
    AdCompleteSignal* adComplete = nullptr;
    VORA_INJECT_DERIVED(OpenPackCommand, packID, levelPacksModel, adsModel, adComplete)

    /// A command that goes while its request waits (the game quits) leaves nothing pending.
    ~TryUnlockLevelPackAdCommand() override {
        if (completion_.Connected()) pending_ = false;
    }

    void Execute() override;
    /// True while a request waits for its completion.
    static bool Pending() { return pending_; }

private:
    void OnComplete(const AdResultData& data);

    Connection completion_;
    static inline bool pending_ = false;
};

/// ShowLevelPackRewardSignal -> the reward window of the pack.
class ShowLevelPackRewardCommand : public VoraCommand {
public:
    int packID = -1;
    WindowFactory* windowFactory = nullptr;
    VORA_INJECT(packID, windowFactory)

    void Execute() override;
};

/// ClaimLevelPackRewardSignal -> pays the pack's reward with its claim in one durable step; once
/// claimed, a further claim pays the double, once; any later claim pays nothing.
class ClaimLevelPackRewardCommand : public VoraCommand {
public:
    int packID = -1;
    LevelPacksModel* levelPacksModel = nullptr;
    LevelPackEconomyConfig* economyConfig = nullptr;
    EconomyModel* economyModel = nullptr;
    VORA_INJECT(packID, levelPacksModel, economyConfig, economyModel)

    void Execute() override;
};

}  // namespace vora
