#include "app/game_boot.hpp"

#include <filesystem>
#include <memory>
#include <string>

#include "app/asset_check.hpp"
#include "app/asset_error_scene.hpp"
#include "app/editor_boot.hpp"
#include "app/framework_context_behaviour.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "app/game_identity.hpp"
#include "app/game_images.hpp"
#include "app/game_script_commands.hpp"
#include "app/game_sound_set.hpp"
#include "app/main_scene.hpp"
#include "economy/spin/level_spin_chance.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_set.hpp"
#include "engine/core/log.hpp"
#include "engine/haptics/haptics_driver.hpp"
#include "engine/platform/device_locale.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/notification_driver.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/platform/web_client.hpp"
#include "framework/context/load_scene.hpp"
#include "framework/persistence/migrate_old_save.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "services/analytics/analytics_model.hpp"
#include "services/consent/consent_popup.hpp"
#include "services/consent/consent_screen.hpp"
#include "services/consent/localization_manager.hpp"
#include "services/localization/precise_locale_provider.hpp"

namespace vora {
namespace {

/// Name of the scene that shows the consent pop-up on a first start.
constexpr const char* kConsentScene = "Consent";

// The consent pop-up's messages come from assets/consent/<code>; its language is the stored
// "Language" when there is one, else the command line's --lang, else the device's.
ConsentLanguageSource ConsentLanguages(Application& app, GamePlatform& platform) {
    ConsentLanguageSource source;
    const Resources resources = platform.content.resources;
    source.loadMessages = [resources](std::string_view code) -> std::optional<std::string> {
        const std::string name = "consent/" + std::string(code);
        if (!resources.Exists(name)) return std::nullopt;
        Loaded<std::string> text = resources.LoadText(name);
        if (!text) {
            Log::Error("[Consent] Cannot read " + name + ": " + text.error);
            return std::nullopt;
        }
        return std::move(*text.value);
    };
    source.languagePreference = [&app]() -> std::optional<std::string> {
        const PreferencesStore& store = app.Preferences();
        if (!store.HasKey(ConsentScreen::kLanguageKey)) return std::nullopt;
        return store.GetString(ConsentScreen::kLanguageKey);
    };
    const std::optional<DeviceLocale> locale =
        platform.options.language.empty() ? ReadDeviceLocale() : ParseLocaleName(platform.options.language);
    source.device = locale.value_or(DeviceLocale{"en", ""});
    return source;
}

// The data folder's event file; without a usable data folder the run's events stay in memory.
std::unique_ptr<AnalyticsEventStore> MakeAnalyticsEventStore(const DataPath& data) {
    try {
        return std::make_unique<FileAnalyticsEventStore>(data.Get() / kAnalyticsFolderName);
    } catch (const std::exception& error) {
        Log::Warning("[Analytics] The events of this run stay in memory: " +
                     EscapeControlBytes(error.what()));
        return std::make_unique<MemoryAnalyticsEventStore>();
    }
}

// The reminders' driver the options name; a timer of the desktop runs this same program again.
std::unique_ptr<NotificationDriver> MakeNotificationDriver(Application& app, const GameOptions& options) {
#ifdef __EMSCRIPTEN__
    // A page cannot plan reminders for when it is closed: the browser plans none.
    const std::string name = options.notificationDriver.value_or("null");
#else
    const std::string name = options.notificationDriver.value_or(app.IsHeadless() ? "null" : "desktop");
#endif
    NotificationSetup setup;
    setup.appName = GameIdentity().name;
    setup.unitPrefix = GameIdentity().program;
    std::error_code ec;
    setup.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    try {
        setup.dataDir = std::filesystem::absolute(app.Data().Get());
    } catch (const std::exception& error) {
        Log::Warning("[Notifications] No data folder: the reminders are not kept: " +
                     EscapeControlBytes(error.what()));
    }
    return NotificationDrivers().Create(name, setup);
}

}  // namespace

void InstallGame(Application& app, GamePlatform& platform) {
    app.OnStart([&platform](Application& a) {
        Engine& engine = a.GetEngine();
        platform.render.Start(a, platform.content.resources);
        const AssetCheck check = platform.content.Load();
        platform.showAssetError = [&platform](const std::string& reason) {
            if (!platform.assetError) platform.assetError = reason;
        };
        // At the end of the frame that asked for it, after its end-of-frame routines (the views
        // finish what they were doing) and just before the scene manager's destruction pass.
        platform.assetErrorHook = a.AddFrameHook(
            FramePhase::EndOfFrame,
            [&a, &platform] {
                if (!platform.assetError || platform.assetErrorShown) return;
                platform.assetErrorShown = true;
                // The context and every view go with the game: nothing may reach them after
                // this frame, not even a running tween (the error screen has none).
                platform.navigation.SetInjector(nullptr);
                VoraApi::Reset();
                platform.tweenHook.Disconnect();
                platform.tweens.KillAll();
                ReplaceGameWithAssetError(
                    a, *platform.assetError,
                    LocalizedAssetErrorTexts(platform.content.resources,
                                             platform.languageProvider->GetCurrentLanguage()));
            },
            SceneManager::kDestroyOrder - 1);
        RegisterGameScriptCommands(a.ScriptCommands(), [&platform] {
            // No context before the main scene, nor in the gallery or the editor.
            Injector* injector = platform.navigation.injector();
            return injector ? injector->Get<framework::GameplayModel>().LoadsRunning() : 0;
        });
        RegisterSpinScriptCommands(a.ScriptCommands(),
                                   [&platform] { return platform.navigation.injector(); });
        platform.viewTweens = std::make_unique<ViewTweens::Scope>(platform.tweens);
        if (!platform.notifications) platform.notifications = MakeNotificationDriver(a, platform.options);
        platform.reminderTiming.daysAsMinutes = platform.options.remindersInMinutes;
        platform.languageProvider = std::make_unique<PreciseLocaleProvider>(platform.options.language);
        // Chinese and Korean texts take their own glyph forms from the CJK font collection.
        if (platform.render.fonts)
            platform.render.fonts->SetLanguage(platform.languageProvider->GetCurrentLanguage().ToCode());
        platform.tweenHook = a.AddFrameHook(FramePhase::Update, [&engine, &platform] {
            const auto& time = engine.Loop().Time();
            platform.tweens.Update(static_cast<float>(time.deltaTime),
                                   static_cast<float>(time.unscaledDeltaTime));
        });
        auto binder = [&a, &engine, &platform](Injector& injector) {
            injector.Bind<Engine>().ToValue(engine);
            injector.Bind<PreferencesStore>().ToValue(a.Preferences());
            injector.Bind<Resources>().ToValue(platform.content.resources);
            injector.Bind<TweenEngine>().ToValue(platform.tweens);
            injector.Bind<LinkOpener>().ToValue(a.Links());
            // The one web client of the run, for every service that talks to a peer.
            injector.Bind<WebClient>().ToValue(a.Web());
            // The device's audio, haptics and language in place of the modules' silent, recording
            // and device-language defaults.
            injector.Replace<AudioSystem>().ToValue(a.Audio());
            injector.Replace<SoundSet>().ToValue(GameSoundSet::Shared());
            injector.Replace<HapticsDriver>().ToValue(a.Haptics());
            injector.Replace<ILanguageProvider>().ToValue(*platform.languageProvider);
            // The desktop's reduce-motion preference in a window; a headless run (scripts, tests)
            // asks none, so it starts the same on every machine.
            if (!a.IsHeadless()) injector.Replace<DesktopMotionSetting>().ToValue(platform.desktopMotion);
            // The analytics events go to the data folder, where `vora analytics` reads them.
            if (!platform.analyticsEvents) platform.analyticsEvents = MakeAnalyticsEventStore(a.Data());
            injector.Replace<AnalyticsEventStore>().ToValue(*platform.analyticsEvents);
            injector.Bind<AnalyticsAppVersion>().ToValue(
                std::make_unique<AnalyticsAppVersion>(AnalyticsAppVersion{GameIdentity().version}));
            // A script sees the same result windows at every run: no level spin unless it asks.
            if (!a.Options().script.empty())
                injector.Bind<LevelSpinChance>().ToValue(std::make_unique<LevelSpinChance>());
            // A clock the caller lends (tests), else a pinned moment (--now), stands for the device's
            // clock: today's puzzle and daily spin, the free currency's timer.
            if (platform.localClock) {
                injector.Replace<ILocalClock>().ToValue(*platform.localClock);
            } else if (platform.options.now) {
                if (!platform.pinnedClock)
                    platform.pinnedClock = std::make_unique<ManualLocalClock>(*platform.options.now);
                injector.Replace<ILocalClock>().ToValue(*platform.pinnedClock);
            }
            // The reminders go to the platform's driver (the desktop's in a window).
            injector.Replace<NotificationDriver>().ToValue(*platform.notifications);
            injector.Replace<LocalNotificationsTiming>().ToValue(platform.reminderTiming);
            if (!platform.options.remoteConfig.endpoint.empty())
                injector.Bind<RemoteConfigSettings>().ToValue(platform.options.remoteConfig);
            if (!platform.options.configOverrides.empty())
                injector.Bind<ConfigOverrides>().ToValue(platform.options.configOverrides);
            // Downloaded pictures (the promoted games') through one cache for the context's life.
            if (std::unique_ptr<GameImages> images = GameImages::For(a, platform.render.device)) {
                injector.Bind<ImageCacheRegistry>().ToValue(images->Registry());
                injector.Bind<GameImages>().ToValue(std::move(images));
            }
        };
        LocalizationManager::Configure(ConsentLanguages(a, platform));
        engine.Scenes().RegisterScene("Boot", [&a, &platform](SceneManager& scenes) {
            // The earlier release's save is converted first, before the main scene's models read
            // the keys it writes.
            scenes.CreateObject("MigrateOldSave").AddComponent<MigrateOldSave>(a.Preferences());
            // A first start asks for consent before the main scene; once answered, never again.
            bool ask = platform.options.askConsent && !ConsentScreen::AskedForConsent(a.Preferences());
            if (ask && LocalizationManager::LoadedLanguages().empty()) {
                // A pop-up without a readable text cannot be answered knowingly: the game opens
                // and the next start asks again.
                Log::Error(
                    "[Consent] No message file under consent/ could be read; the game starts without asking");
                ask = false;
            }
            scenes.CreateObject("Boot").AddComponent<LoadScene>(ask ? kConsentScene : "Main");
        });
        engine.Scenes().RegisterScene(kConsentScene, [&a, &platform](SceneManager& scenes) {
            ConsentPopupSetup setup;
            setup.preferences = &a.Preferences();
            setup.links = &a.Links();
            setup.textMeasure = platform.render.texts.get();
            BuildConsentPopup(scenes, setup);
        });
        engine.Scenes().RegisterScene("Main", [binder, &platform](SceneManager& scenes) {
            const bool rightToLeft = platform.languageProvider->GetCurrentLanguage().IsRightToLeft();
            BuildMainScene(scenes, platform.render, platform.content, rightToLeft, platform.navigation,
                           binder, platform.showAssetError);
        });
        RegisterGallery(a, platform.tweens, platform.render, platform.content.resources);
        RegisterEditor(a, platform.render, platform.content, platform.options.customLevelDir,
                       platform.options.levelCode, platform.languageProvider->GetCurrentLanguage());
        // --scene, when given, replaces this after the start hooks.
        if (check.Playable())
            engine.Scenes().LoadSceneAsync("Boot");
        else
            ShowAssetError(a, check.fatal,
                           LocalizedAssetErrorTexts(platform.content.resources,
                                                    platform.languageProvider->GetCurrentLanguage()));
    });
}

}  // namespace vora
