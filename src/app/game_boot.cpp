#include "app/game_boot.hpp"

#include <memory>

#include "app/asset_check.hpp"
#include "app/asset_error_scene.hpp"
#include "app/editor_boot.hpp"
#include "app/framework_context_behaviour.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "app/game_script_commands.hpp"
#include "app/game_sound_set.hpp"
#include "app/main_scene.hpp"
#include "economy/spin/level_spin_chance.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_set.hpp"
#include "engine/haptics/haptics_driver.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "framework/context/load_scene.hpp"
#include "framework/persistence/migrate_old_save.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "services/localization/precise_locale_provider.hpp"

namespace vora {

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
            // The device's audio, haptics and language in place of the modules' silent, recording
            // and device-language defaults.
            injector.Replace<AudioSystem>().ToValue(a.Audio());
            injector.Replace<SoundSet>().ToValue(GameSoundSet::Shared());
            injector.Replace<HapticsDriver>().ToValue(a.Haptics());
            injector.Replace<ILanguageProvider>().ToValue(*platform.languageProvider);
            // A script sees the same result windows at every run: no level spin unless it asks.
            if (!a.Options().script.empty())
                injector.Bind<LevelSpinChance>().ToValue(std::make_unique<LevelSpinChance>());
            if (!platform.options.remoteConfig.endpoint.empty())
                injector.Bind<RemoteConfigSettings>().ToValue(platform.options.remoteConfig);
        };
        engine.Scenes().RegisterScene("Boot", [&a](SceneManager& scenes) {
            // The earlier release's save is converted first, before the main scene's models read
            // the keys it writes.
            scenes.CreateObject("MigrateOldSave").AddComponent<MigrateOldSave>(a.Preferences());
            scenes.CreateObject("Boot").AddComponent<LoadScene>("Main");
        });
        engine.Scenes().RegisterScene("Main", [binder, &platform](SceneManager& scenes) {
            const bool rightToLeft = platform.languageProvider->GetCurrentLanguage().IsRightToLeft();
            BuildMainScene(scenes, platform.render, platform.content, rightToLeft, platform.navigation,
                           binder, platform.showAssetError);
        });
        RegisterGallery(a, platform.tweens, platform.render, platform.content.resources);
        RegisterEditor(a, platform.render, platform.content, platform.options.customLevelDir,
                       platform.options.levelCode);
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
