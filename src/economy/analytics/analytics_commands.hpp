#pragma once
// The analytics commands the AnalyticsModule adds to other features' signals, one an event of the
// table in docs/contributing.md ("Analytics events").
#include <string>
#include "economy/analytics/analytics_command.hpp"

#include "economy/currency/no_currency_window.hpp"
#include "economy/packs/level_pack_locked_window.hpp"
#include "economy/packs/level_pack_reward_window.hpp"
#include "economy/result/result_window.hpp"
#include "framework/utils/tuple.hpp"
#include "gameplay/flow/gameplay_win_data.hpp"
#include "services/ads/ad_placement.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "services/local_notifications/local_notification_data.hpp"
#include "ui/rater/rater_views.hpp"
#include "ui/settings/settings_views.hpp"
#include "ui/tabs/tab_model.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

/// GameplayLoadedSignal: "LevelStart" (pack, level, the saved sound switches), not to the engine
/// back end; the level's time counts from here.
class LevelStartAnalyticsCommand : public AnalyticsCommand {
public:
    Tuple<int, int> level{-1, -1};
    AudioSettingsModel* audioSettingsModel = nullptr;
    VORA_INJECT_DERIVED(AnalyticsCommand, level, audioSettingsModel)

    void Execute() override;
};

/// GameplayWonSignal: "LevelEnd" with the stars and the real seconds since the level started.
class LevelEndAnalyticsCommand : public AnalyticsCommand {
public:
    GameplayWinData winData;
    AudioSettingsModel* audioSettingsModel = nullptr;
    VORA_INJECT_DERIVED(AnalyticsCommand, winData, audioSettingsModel)

    void Execute() override;
};

/// TabShowingSignal: "TabChange" from the tab before to this one when they differ, not to the
/// engine back end.
class TabChangeAnalyticsCommand : public AnalyticsCommand {
public:
    TabType tab = TabType::Gameplay;
    VORA_INJECT_DERIVED(AnalyticsCommand, tab)

    void Execute() override;
};

/// AdShownSignal: the start of a rewarded or interstitial advertisement (a banner logs nothing).
class AdShownAnalyticsCommand : public AnalyticsCommand {
public:
    AdShowData showData;
    VORA_INJECT_DERIVED(AnalyticsCommand, showData)

    void Execute() override;
};

/// AdCompleteSignal: the end of a rewarded or interstitial advertisement, with its seconds.
class AdCompleteAnalyticsCommand : public AnalyticsCommand {
public:
    AdResultData resultData;
    VORA_INJECT_DERIVED(AnalyticsCommand, resultData)

    void Execute() override;
};

/// The settings window was shown: "open_settings" with the current tab.
class SettingsWindowAnalyticsCommand : public WindowAnalyticsCommand<SettingsWindow> {
public:
    TabModel* tabModel = nullptr;
    VORA_INJECT_DERIVED(WindowAnalyticsCommand<SettingsWindow>, tabModel)

protected:
    void ExecuteOnWindow() override;
};

/// The result window was shown: "Ad_Rewarded_Offered" from "Result Window".
class ResultWindowAnalyticsCommand : public WindowAnalyticsCommand<ResultWindow> {
protected:
    void ExecuteOnWindow() override;
};

/// The not-enough-currency window was shown: "Ad_Rewarded_Offered" from "No Currency Window".
class NoCurrencyWindowAnalyticsCommand : public WindowAnalyticsCommand<NoCurrencyWindow> {
protected:
    void ExecuteOnWindow() override;
};

/// The rater window was shown: "RaterWindowShow".
class RaterWindowAnalyticsCommand : public WindowAnalyticsCommand<RaterWindow> {
protected:
    void ExecuteOnWindow() override;
};

/// ShowBackToGameSignal: "BackToGameShow" with the tab the notice is shown over.
class BackToGameShowAnalyticsCommand : public AnalyticsCommand {
public:
    TabModel* tabModel = nullptr;
    VORA_INJECT_DERIVED(AnalyticsCommand, tabModel)

    void Execute() override;
};

/// SkinUnlockedSignal: "SkinUnlocked" with the bought skin's id.
class SkinUnlockedAnalyticsCommand : public AnalyticsCommand {
public:
    int categoryIndex = -1;
    std::string skinID;
    VORA_INJECT_DERIVED(AnalyticsCommand, categoryIndex, skinID)

    void Execute() override;
};

/// NotificationClickedSignal: "Push_Notification" with the clicked reminder's message id and day offset
/// as decimal texts.
class PushNotificationAnalyticsCommand : public AnalyticsCommand {
public:
    NotificationClickedData clickedData;
    VORA_INJECT_DERIVED(AnalyticsCommand, clickedData)

    void Execute() override;
};

/// The locked pack window was shown: "Ad_Rewarded_Offered" with "Level Locked Window" (it offers the
/// pack's unlock through a placement).
class LevelPackLockedWindowAnalyticsCommand : public WindowAnalyticsCommand<LevelPackLockedWindow> {
protected:
    void ExecuteOnWindow() override;
};

/// The pack reward window was shown: "Ad_Rewarded_Offered" with "Level Pack Reward" (its double).
class LevelPackRewardWindowAnalyticsCommand : public WindowAnalyticsCommand<LevelPackRewardWindow> {
protected:
    void ExecuteOnWindow() override;
};

/// LevelPackUnlockedSignal: "LevelPackUnlocked" with the pack and how it was unlocked (the first pack,
/// open from the start, is never reported).
class LevelPackUnlockedAnalyticsCommand : public AnalyticsCommand {
public:
    int packID = -1;
    VORA_INJECT_DERIVED(AnalyticsCommand, packID)

    void Execute() override;
};

}  // namespace vora
