#include "app/game_boot.hpp"

#include "app/asset_check.hpp"
#include "app/asset_error_scene.hpp"
#include "app/editor_boot.hpp"
#include "app/game_script_commands.hpp"
#include "app/main_scene.hpp"
#include "gameplay/flow/gameplay_model.hpp"

#include "app/framework_context_behaviour.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/system_local_clock.hpp"
#include "framework/context/load_scene.hpp"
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
            Injector* injector = platform.navigation.injector();
            auto* model = injector ? injector->TryGet<framework::GameplayModel>() : nullptr;
            return model ? model->LoadsRunning() : 0;
        });
        platform.sounds = std::make_unique<GameSounds>(a.Audio());
        platform.puzzleSounds = std::make_unique<PuzzleSounds::Scope>(*platform.sounds);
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
            injector.Bind<ILanguageProvider>().ToValue(*platform.languageProvider);
            injector.Bind<IButtonFeedback>().ToValue(static_cast<IButtonFeedback&>(*platform.sounds));
            injector.Bind<ICurrencySounds>().ToValue(static_cast<ICurrencySounds&>(*platform.sounds));
            injector.Bind<IResultSounds>().ToValue(static_cast<IResultSounds&>(*platform.sounds));
            if (!platform.remoteConfig.endpoint.empty())
                injector.Bind<RemoteConfigSettings>().ToValue(platform.remoteConfig);
        };
        engine.Scenes().RegisterScene("Boot", [](SceneManager& scenes) {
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
