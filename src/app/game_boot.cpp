#include "app/game_boot.hpp"

#include "app/asset_check.hpp"
#include "app/asset_error_scene.hpp"
#include "app/editor_boot.hpp"
#include "app/game_script_commands.hpp"
#include "app/main_scene.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "services/audio/audio_settings_model.hpp"

#include "app/framework_context_behaviour.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/system_local_clock.hpp"
#include "framework/context/load_scene.hpp"
#include "framework/persistence/migrate_old_save.hpp"
#include "services/localization/precise_locale_provider.hpp"

namespace vora {

TextureRef GamePlatform::SpriteTexture(const std::string& name, int pixels) {
    if (!textures) return nullptr;
    try {
        return textures->Svg(resources.Root() / "sprites" / (name + ".svg"), pixels, pixels);
    } catch (const std::exception& e) {
        // Drawn without it: one line a sprite, however often it is asked for.
        if (missingSprites.insert(name).second)
            Log::Error("[Assets] Sprite '" + name + "' is left out: " + e.what());
        return nullptr;
    }
}

void StartPresentation(Application& app, GamePlatform& platform) {
    try {
        platform.fonts = FontChain::System();
        platform.texts = std::make_unique<TextRenderer>(app.Renderer(), *platform.fonts);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Render] Texts are off: ") + e.what());
    }
    platform.textures = std::make_unique<TextureCache>(app.Renderer());
    platform.device = &app.Renderer();
    const auto visual = platform.resources.Root() / "visual";
    try {
        platform.colors = std::make_shared<const ColorConfigContainer>(
            ColorConfigContainer::Load(visual / "color_configs.json"));
        platform.tileSprites = std::make_shared<const TileSpriteConfigContainer>(
            TileSpriteConfigContainer::Load(visual / "tile_sprites.json"));
    } catch (const std::exception& e) {
        Log::Error(std::string("[Gameplay] The visual configuration could not be read: ") + e.what());
    }
    platform.tileSpriteLoader =
        std::make_unique<TileSpriteLoader>(*platform.textures, platform.resources.Root() / "sprites", 128);
    RenderPassOptions options;
    options.present = false;  // the application presents after its screenshots
    platform.renderPass =
        std::make_unique<RenderPass>(app.GetEngine(), app.Renderer(), platform.texts.get(), options);
}

void InstallGame(Application& app, GamePlatform& platform) {
    app.OnStart([&platform](Application& a) {
        Engine& engine = a.GetEngine();
        StartPresentation(a, platform);
        AssetCheck check = CheckGameAssets(platform.resources);
        if (check.Playable() && (!platform.colors || !platform.tileSprites))
            check.fatal = "The tile colours and sprites (visual/) could not be read";
        platform.levelGenerator = std::make_unique<LevelGeneratorWrapper>(std::move(check.parameterSets));
        // After each generation the game's later draws continue from the local clock.
        platform.levelGenerator->levelGenerator().localTimeMillis = [] {
            return ILocalClock::MillisSince1970(SystemLocalClock().NowFileTime());
        };
        RegisterGameScriptCommands(a.ScriptCommands(), [&platform] {
            // No context before the main scene, nor in the gallery or the editor.
            Injector* injector = platform.navigation.injector();
            return injector ? injector->Get<framework::GameplayModel>().LoadsRunning() : 0;
        });
        platform.audioManager = std::make_unique<AudioManager>(a.Audio());
        platform.player.audioManager = platform.audioManager.get();
        platform.player.soundSet = &platform.soundSet;
        platform.puzzle.audioPlayerModel = &platform.player;
        platform.sounds.audioPlayerModel = &platform.player;
        platform.sounds.audioClipsConfig = &platform.clips;
        platform.sounds.audioController = &platform.puzzle;
        platform.puzzleSounds = std::make_unique<PuzzleSounds::Scope>(platform.sounds);
        // The saved switches hold from the start, in scenes without the context too. A data
        // folder that cannot be opened is reported where the game first needs its saves.
        try {
            AudioSettingsModel switches(a.Preferences());
            switches.audioManager = platform.audioManager.get();
            switches.Refresh();
        } catch (const GeneralError&) {
        }
        platform.viewTweens = std::make_unique<ViewTweens::Scope>(platform.tweens);
        platform.languageProvider = std::make_unique<PreciseLocaleProvider>(platform.language);
        LinkOpener* links = platform.links ? platform.links.get() : &a.Links();
        platform.tweenHook = a.AddFrameHook(FramePhase::Update, [&engine, &platform] {
            const auto& time = engine.Loop().Time();
            platform.tweens.Update(static_cast<float>(time.deltaTime),
                                   static_cast<float>(time.unscaledDeltaTime));
        });
        auto binder = [&a, &engine, &platform, links](Injector& injector) {
            injector.Bind<Engine>().ToValue(engine);
            injector.Bind<PreferencesStore>().ToValue(a.Preferences());
            injector.Bind<Resources>().ToValue(platform.resources);
            injector.Bind<TweenEngine>().ToValue(platform.tweens);
            injector.Bind<LinkOpener>().ToValue(*links);
            // The device's audio, haptics and language in place of the modules' silent, recording
            // and device-language defaults.
            injector.Replace<AudioSystem>().ToValue(a.Audio());
            injector.Replace<SoundSet>().ToValue(platform.soundSet);
            injector.Replace<HapticsDriver>().ToValue(a.Haptics());
            injector.Replace<ILanguageProvider>().ToValue(*platform.languageProvider);
            if (!platform.remoteConfig.endpoint.empty())
                injector.Bind<RemoteConfigSettings>().ToValue(platform.remoteConfig);
        };
        engine.Scenes().RegisterScene("Boot", [&a](SceneManager& scenes) {
            // The earlier release's save is converted first, before the main scene's models read
            // the keys it writes.
            scenes.CreateObject("MigrateOldSave").AddComponent<MigrateOldSave>(a.Preferences());
            scenes.CreateObject("Boot").AddComponent<LoadScene>("Main");
        });
        engine.Scenes().RegisterScene("Main", [binder, &platform](SceneManager& scenes) {
            BuildMainScene(scenes, platform, platform.navigation, binder);
        });
        RegisterGallery(a, platform);
        RegisterEditor(a, platform, platform.levelCode);
        // --scene, when given, replaces this after the start hooks.
        if (check.Playable())
            engine.Scenes().LoadSceneAsync("Boot");
        else
            ShowAssetError(a, check.fatal,
                           LocalizedAssetErrorTexts(platform.resources,
                                                    platform.languageProvider->GetCurrentLanguage()));
    });
}

}  // namespace vora
