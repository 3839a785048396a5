/*
 * Connects the game's signals to the commands that log them and sets up the service those commands
 * write to. MapBindings only declares the bindings; Initialize clears the shared static values,
 * then prepares the composite model and gives it the engine back end. A signal may have several
 * commands, and window events rely on that.
 */
#include "economy/analytics/analytics_module.hpp"

#include "progression/packs/level_packs_signals.hpp"

#include <memory>

#include "economy/analytics/analytics_commands.hpp"
#include "economy/analytics/analytics_data_helper.hpp"
#include "economy/analytics/url_button_mediator.hpp"
#include "economy/skins/skins_signals.hpp"
#include "engine/platform/analytics_event_store.hpp"
#include "engine/platform/preferences_store.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/analytics/ad_static_data.hpp"
#include "services/analytics/analytics_model.hpp"
#include "services/analytics/engine_analytics_service.hpp"
#include "services/local_notifications/local_notification_data.hpp"
#include "ui/back_to_game/back_to_game_signals.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/windows/window_shown_signal.hpp"

namespace vora {

void AnalyticsModule::MapBindings() {
    injectionBinder->Bind<IAnalyticsService>().To<AnalyticsModel>().ToSingleton();
    // Bound by value as the default store; Initialize hands whichever store is bound by then to
    // the engine back end, so a replacement must be bound before it runs.
    injectionBinder->Bind<AnalyticsEventStore>().ToValue(
        std::unique_ptr<AnalyticsEventStore>(std::make_unique<MemoryAnalyticsEventStore>()));

    // One line an event; the table in docs/contributing.md lists them.
    BindSignalToCommand<GameplayLoadedSignal, LevelStartAnalyticsCommand>();
    BindSignalToCommand<GameplayWonSignal, LevelEndAnalyticsCommand>();
    BindSignalToCommand<TabShowingSignal, TabChangeAnalyticsCommand>();
    BindSignalToCommand<AdShownSignal, AdShownAnalyticsCommand>();
    BindSignalToCommand<AdCompleteSignal, AdCompleteAnalyticsCommand>();
    // Six commands listen to WindowShownSignal and all run for every shown window. Each compares
    // the exact class with its own, so a window logs at most one of these events, and a class
    // derived from a listed window logs none.
    BindSignalToCommand<WindowShownSignal, SettingsWindowAnalyticsCommand>();
    BindSignalToCommand<WindowShownSignal, ResultWindowAnalyticsCommand>();
    BindSignalToCommand<WindowShownSignal, NoCurrencyWindowAnalyticsCommand>();
    BindSignalToCommand<WindowShownSignal, RaterWindowAnalyticsCommand>();
    BindSignalToCommand<ShowBackToGameSignal, BackToGameShowAnalyticsCommand>();
    BindSignalToCommand<SkinUnlockedSignal, SkinUnlockedAnalyticsCommand>();
    BindSignalToCommand<WindowShownSignal, LevelPackLockedWindowAnalyticsCommand>();
    BindSignalToCommand<WindowShownSignal, LevelPackRewardWindowAnalyticsCommand>();
    BindSignalToCommand<LevelPackUnlockedSignal, LevelPackUnlockedAnalyticsCommand>();
    BindSignalToCommand<NotificationClickedSignal, PushNotificationAnalyticsCommand>();

    mediationBinder->Bind<UrlButton>().To<UrlButtonMediator>();
}

void AnalyticsModule::Initialize() {
    // The shared values are static and outlive a context, so they are reset here, before the early
    // return below, whichever service is bound.
    AnalyticsDataHelper::Reset();
    AdStaticData::Reset();
    // A composition root that replaces the composite brings its own back ends.
    auto* model = dynamic_cast<AnalyticsModel*>(&GetInstance<IAnalyticsService>());
    // The cast gives null for any other IAnalyticsService; that service then gets no version, Init
    // call or engine back end from here.
    if (!model) return;
    // The version is optional: with none bound, SetVersion is skipped. When present it is set
    // before Init, and the back end is added only after Init.
    if (const AnalyticsAppVersion* version = injectionBinder->TryGet<AnalyticsAppVersion>())
        model->SetVersion(version->version);
    model->Init();
    model->AddService(std::make_unique<EngineAnalyticsService>(GetInstance<PreferencesStore>(),
                                                               GetInstance<AnalyticsEventStore>()));
}

}  // namespace vora
