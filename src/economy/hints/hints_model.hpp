#pragma once
// The hint state of the level being played. A hint is paid once a level: switching it off and on
// again in the same level is free, and a restart of the level keeps it on; another level starts
// with it off and unpaid. The paid level is kept in the store ("Hints.PaidLevel", written in one
// transaction with the payment), so the game started again on that level sells it no second time:
// it starts with the hint off and free to switch on. While no hint is on and the gameplay tab is
// shown, the button is asked to pulse after CTA_DELAY seconds.
#include <memory>
#include <optional>

#include "economy/currency/economy_model.hpp"
#include "economy/hints/hints_save.hpp"
#include "economy/hints/hints_signals.hpp"
#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/utils/tuple.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora {

/// Whether a hint is on, and whether it has been paid for in the current level.
class HintsModel {
public:
    /// Seconds without a hint in the gameplay tab before the button pulses.
    static constexpr double CTA_DELAY = 15.0;

    HintActivatedSignal* hintActivated = nullptr;
    HintDeactivatedSignal* hintDeactivated = nullptr;
    GameplayLoadedSignal* gameplayLoaded = nullptr;
    HintsCTARefreshSignal* hintsCTARefresh = nullptr;
    TabShownSignal* tabShown = nullptr;
    EconomyModel* economyModel = nullptr;
    VORA_INJECT(hintActivated, hintDeactivated, gameplayLoaded, hintsCTARefresh, tabShown, economyModel)

    /// How a purchase of the level's hint ended.
    enum class Purchase { Paid, TooLittleCurrency, NotStored };

    /// Reads the paid level from `store`, which must outlive the model.
    explicit HintsModel(PreferencesStore& store);
    HintsModel(const HintsModel&) = delete;
    HintsModel& operator=(const HintsModel&) = delete;
    ~HintsModel();

    /// Listens to level loads and tab switches.
    void Init();

    bool IsHintActive() const { return isHintActive_; }
    bool WasHintActivated() const { return wasHintActivated_; }
    /// The level the hint state belongs to; none before the first load.
    const std::optional<Tuple<int, int>>& CurrentLevel() const { return currentLevel_; }
    /// Whether the call-to-action wait is running.
    bool CTAPending() const { return static_cast<bool>(ctaRoutine_); }

    /// Switches the hint; switching it on marks the level's hint as paid.
    void ToggleHint();
    /// Pays the current level's hint: the payment and the paid level reach the store in one
    /// transaction, then the counter hears of the spend. TooLittleCurrency and NotStored (logged)
    /// change nothing, in memory or in the store. The hint is not switched.
    Purchase BuyHint();
    /// What switching the hint on costs now: 0 once paid in this level, else the economy's price.
    int GetHintPrice() const;

private:
    void OnGameplayLoaded(const Tuple<int, int>& level);
    void OnTabShown(TabType tab);
    void RefreshCTA();
    void StopCTA();

    PaidHintRecord paid_;
    std::optional<Tuple<int, int>> currentLevel_;
    bool wasHintActivated_ = false;
    bool isHintActive_ = false;
    bool gameplayTabShown_ = false;
    RoutineHandle ctaRoutine_;
    ConnectionGroup connections_;
    /// Expires with the model, so a wait still queued never reaches a gone model.
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace vora
