/*
 * Turns signals of other features into analytics events. Each command runs with its signal's
 * values and injected models already in place, builds one event and hands it to LogEvent of the
 * base class. Some commands depend on each other through static state: a level or advertisement
 * start stores a time that the matching end reads, and the tab command remembers the tab it saw
 * last. The window commands run only after their base has matched the shown window's class.
 */
#include "economy/analytics/analytics_commands.hpp"

#include <string>

#include "economy/analytics/analytics_data_helper.hpp"
#include "services/analytics/ad_static_data.hpp"
#include "services/analytics/engine_analytics_service.hpp"
#include "services/audio/audio_settings_model.hpp"
#include "ui/tabs/tab_model.hpp"

namespace vora {

void LevelStartAnalyticsCommand::Execute() {
    LogEvent(AnalyticsEvent::Create("LevelStart")
                 .Parameter("packID", level.first())
                 .Parameter("levelID", level.second())
                 .Parameter("music", audioSettingsModel->MusicEnabled())
                 .Parameter("sfx", audioSettingsModel->SfxEnabled())
                 .DontLogTo(EngineAnalyticsService::kServiceID));
    // LevelEnd subtracts this time. A level loaded at 12.5 s and won at 47.0 s reports 34.5;
    // loading again overwrites the start, so only the latest attempt is timed.
    AnalyticsDataHelper::gameStartTimestamp = AnalyticsDataHelper::RealtimeSinceStartup();
}

void LevelEndAnalyticsCommand::Execute() {
    LogEvent(AnalyticsEvent::Create("LevelEnd")
                 .Parameter("packID", winData.packID())
                 .Parameter("levelID", winData.levelID())
                 .Parameter("totalStars", winData.totalStars())
                 .Parameter("stars", winData.stars())
                 .Parameter("music", audioSettingsModel->MusicEnabled())
                 .Parameter("sfx", audioSettingsModel->SfxEnabled())
                 .Parameter("time", AnalyticsDataHelper::GameTime()));
}

void TabChangeAnalyticsCommand::Execute() {
    const TabType previous = AnalyticsDataHelper::previousTab;
    // Stored before the early return, with the old value already copied for "from". As the
    // remembered tab starts as Gameplay, a first showing of Gameplay logs nothing.
    AnalyticsDataHelper::previousTab = tab;
    if (tab == previous) return;
    LogEvent(AnalyticsEvent::Create("TabChange")
                 .Parameter("from", TabTypeName(previous))
                 .Parameter("to", TabTypeName(tab))
                 .DontLogTo(EngineAnalyticsService::kServiceID));
}

void AdShownAnalyticsCommand::Execute() {
    const AdType type = AdPlacementExtensions::Type(showData.placement);
    // Leaves before AdStarted, so a banner appearing does not restart the clock that a rewarded or
    // interstitial advertisement is timed by.
    if (type == AdType::Banner) return;
    AdStaticData::AdStarted();
    LogEvent(AnalyticsEvent::Create(type == AdType::Rewarded ? "Ad_Rewarded_Start" : "Ad_Interstitial_Start")
                 .Parameter("placement", AdPlacementName(showData.placement)));
}

void AdCompleteAnalyticsCommand::Execute() {
    const AdType type = AdPlacementExtensions::Type(resultData.placement);
    if (type == AdType::Banner) return;
    // Counts from the AdStarted call in AdShownAnalyticsCommand, so the shown signal has to come
    // before the complete signal for the time to belong to this advertisement.
    const float seconds = AdStaticData::TotalSecondSinceAdStart();
    // Only a rewarded end carries "reason", the name of its result; an interstitial end is logged
    // the same way whatever its result was.
    if (type == AdType::Rewarded) {
        LogEvent(AnalyticsEvent::Create("Ad_Rewarded_End")
                     .Parameter("time", seconds)
                     .Parameter("placement", AdPlacementName(resultData.placement))
                     .Parameter("reason", AdResultName(resultData.result)));
    } else {
        LogEvent(AnalyticsEvent::Create("Ad_Interstitial_End")
                     .Parameter("time", seconds)
                     .Parameter("placement", AdPlacementName(resultData.placement)));
    }
}

void SettingsWindowAnalyticsCommand::ExecuteOnWindow() {
    LogEvent(AnalyticsEvent::Create("open_settings").Parameter("tab", TabTypeName(tabModel->CurrentTab())));
}

// Counts the offer when the window appears, whether or not the player takes it; an advertisement
// that does start is logged by AdShownAnalyticsCommand. The other windows with an offer share this
// event name, and "window" tells them apart.
void ResultWindowAnalyticsCommand::ExecuteOnWindow() {
    LogEvent(AnalyticsEvent::Create("Ad_Rewarded_Offered").Parameter("window", "Result Window"));
}

void NoCurrencyWindowAnalyticsCommand::ExecuteOnWindow() {
    LogEvent(AnalyticsEvent::Create("Ad_Rewarded_Offered").Parameter("window", "No Currency Window"));
}

void RaterWindowAnalyticsCommand::ExecuteOnWindow() {
    LogEvent(AnalyticsEvent::Create("RaterWindowShow"));
}

void BackToGameShowAnalyticsCommand::Execute() {
    LogEvent(AnalyticsEvent::Create("BackToGameShow").Parameter("tab", TabTypeName(tabModel->CurrentTab())));
}

void SkinUnlockedAnalyticsCommand::Execute() {
    LogEvent(AnalyticsEvent::Create("SkinUnlocked").Parameter("skinID", skinID));
}

void PushNotificationAnalyticsCommand::Execute() {
    LogEvent(AnalyticsEvent::Create("Push_Notification")
                 .Parameter("id", std::to_string(clickedData.id))
                 .Parameter("time", std::to_string(clickedData.time)));
}

void LevelPackLockedWindowAnalyticsCommand::ExecuteOnWindow() {
    LogEvent(AnalyticsEvent::Create("Ad_Rewarded_Offered").Parameter("window", "Level Locked Window"));
}

void LevelPackRewardWindowAnalyticsCommand::ExecuteOnWindow() {
    LogEvent(AnalyticsEvent::Create("Ad_Rewarded_Offered").Parameter("window", "Level Pack Reward"));
}

// The signal carries only the pack, so the source comes from the static value. It is read and not
// cleared here, which is why an unlock path must set it before the signal goes out.
void LevelPackUnlockedAnalyticsCommand::Execute() {
    if (packID == 0) return;
    LogEvent(AnalyticsEvent::Create("LevelPackUnlocked")
                 .Parameter("packID", packID)
                 .Parameter("source", PackUnlockedSourceName(AnalyticsDataHelper::packUnlockedSource)));
}

}  // namespace vora
