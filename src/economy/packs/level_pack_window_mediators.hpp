#pragma once
// The mediators of the locked-pack and pack reward windows and their buttons.
#include "economy/packs/level_pack_economy_signals.hpp"
#include "economy/packs/level_pack_locked_window.hpp"
#include "economy/packs/level_pack_reward_window.hpp"
#include "engine/core/event.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/iads_model.hpp"
#include "ui/windows/window_model.hpp"

namespace vora {

/// A press asks to unlock the button's pack for its price.
class UnlockPackCurrencyButtonMediator : public VoraButtonMediator<UnlockPackCurrencyButton> {
public:
    TryUnlockLevelPackCurrencySignal* tryUnlock = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<UnlockPackCurrencyButton>, tryUnlock)

    void OnClick() override { tryUnlock->Dispatch(view->packID); }
};

/// Interactable exactly while the placement LevelPack can show and no unlock request is pending; a
/// press asks to unlock the button's pack through it.
class UnlockPackAdButtonMediator : public VoraButtonMediator<UnlockPackAdButton> {
public:
    TryUnlockLevelPackAdSignal* tryUnlock = nullptr;
    IAdsModel* adsModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<UnlockPackAdButton>, tryUnlock, adsModel)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override { tryUnlock->Dispatch(view->packID); }

private:
    void Refresh();
    Connection frame_;
};

/// Decides on the double offer when the reward shows, and pays the reward.
class LevelPackRewardWindowMediator : public VoraMediator<LevelPackRewardWindow> {
public:
    IAdsModel* adsModel = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    ClaimLevelPackRewardSignal* claim = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<LevelPackRewardWindow>, adsModel, levelPacksModel, claim)

    void OnRegister() override;
    void OnRemove() override { shown_.Disconnect(); }

private:
    Connection shown_;
};

/// Where the reward window leads, once a window: after the pack's last level the gameplay flow goes
/// on (ContinueGameplaySignal); a reward offered at another moment (one missed at a kill, a script's)
/// leaves the player where they are.
void LeaveRewardWindow(LevelPackRewardWindow& window, LevelPacksModel& packs,
                       ContinueGameplaySignal& continueGameplay);

/// Goes on and hides the reward window, once a window.
class GiftContinueButtonMediator : public VoraButtonMediator<GiftContinueButton> {
public:
    ContinueGameplaySignal* continueGameplay = nullptr;
    WindowModel* windowModel = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<GiftContinueButton>, continueGameplay, windowModel,
                        levelPacksModel)

    void OnClick() override;
};

/// Requests the placement DoubleGift; when it finishes the reward is paid again; either way the
/// game goes on and the window hides 0.5 s later. One request a window; completions of other
/// placements are ignored.
class GiftDoubleButtonMediator : public VoraButtonMediator<GiftDoubleButton> {
public:
    /// Seconds the window stays after the placement's completion.
    static constexpr double kHideDelay = 0.5;

    IAdsModel* adsModel = nullptr;
    AdCompleteSignal* adComplete = nullptr;
    ClaimLevelPackRewardSignal* claim = nullptr;
    ContinueGameplaySignal* continueGameplay = nullptr;
    WindowModel* windowModel = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<GiftDoubleButton>, adsModel, adComplete, claim, continueGameplay,
                        windowModel, levelPacksModel)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void OnComplete(const AdResultData& data);

    Connection frame_;
    Connection completion_;
    bool requested_ = false;
};

}  // namespace vora
