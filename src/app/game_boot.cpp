#include "app/game_boot.hpp"

#include "framework/context/framework_context_behaviour.hpp"
#include "framework/context/load_scene.hpp"

namespace vora {

void InstallGame(Application& app, GamePlatform& platform) {
    app.OnStart([&platform](Application& a) {
        Engine& engine = a.GetEngine();
        platform.tweenHook = a.AddFrameHook(FramePhase::Update, [&engine, &platform] {
            const auto& time = engine.Loop().Time();
            platform.tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        auto binder = [&a, &engine, &platform](Injector& injector) {
            injector.Bind<Engine>().ToValue(engine);
            injector.Bind<PreferencesStore>().ToValue(a.Preferences());
            injector.Bind<Resources>().ToValue(platform.resources);
            injector.Bind<TweenEngine>().ToValue(platform.tweens);
            if (!platform.remoteConfig.endpoint.empty())
                injector.Bind<RemoteConfigSettings>().ToValue(platform.remoteConfig);
        };
        engine.Scenes().RegisterScene("Boot", [](SceneManager& scenes) {
            scenes.CreateObject("Boot").AddComponent<LoadScene>("Main");
        });
        engine.Scenes().RegisterScene("Main", [binder](SceneManager& scenes) {
            auto& object = scenes.CreateObject("FrameworkContext");
            object.MarkSurviveSceneLoads();
            object.AddComponent<FrameworkContextBehaviour>(binder);
        });
        // --scene, when given, replaces this after the start hooks.
        engine.Scenes().LoadSceneAsync("Boot");
    });
}

}  // namespace vora
