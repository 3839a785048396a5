// The game binary: boots the boot scene, which waits for the platform and loads
// the main scene, whose context starts the game's modules.
#include <CLI/CLI.hpp>

#include <cstring>
#include <string>

#include "app/prefs_tool.hpp"
#include "engine/app/application.hpp"
#include "engine/platform/resources.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/context/framework_context_behaviour.hpp"
#include "framework/context/load_scene.hpp"
#include "services/config/remote_config_settings.hpp"

namespace {

/// What the platform lends the context for the whole run.
struct GamePlatform {
    vora::TweenEngine tweens;
    vora::Resources resources;
    vora::RemoteConfigSettings remoteConfig;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "prefs") == 0) return vora::RunPrefsTool(argc - 1, argv + 1);

    std::string remoteConfigEndpoint;
    vora::ApplicationOptions options =
        vora::ApplicationOptions::Parse(argc, argv, [&](CLI::App& parser) {
            parser.add_option("--remote-config", remoteConfigEndpoint,
                              "remote-configuration endpoint (https; none by default)");
        });
    if (options.exitCode) return *options.exitCode;

    vora::Application app(options);
    GamePlatform platform;
    platform.remoteConfig.endpoint = remoteConfigEndpoint;
    vora::Subscription tweenHook;

    app.OnStart([&](vora::Application& a) {
        vora::Engine& engine = a.GetEngine();
        tweenHook = a.AddFrameHook(vora::FramePhase::Update, [&engine, &platform] {
            const auto& time = engine.Loop().Time();
            platform.tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        auto binder = [&a, &engine, &platform](vora::Injector& injector) {
            injector.Bind<vora::Engine>().ToValue(engine);
            injector.Bind<vora::PreferencesStore>().ToValue(a.Preferences());
            injector.Bind<vora::Resources>().ToValue(platform.resources);
            injector.Bind<vora::TweenEngine>().ToValue(platform.tweens);
            if (!platform.remoteConfig.endpoint.empty())
                injector.Bind<vora::RemoteConfigSettings>().ToValue(platform.remoteConfig);
        };
        engine.Scenes().RegisterScene("Boot", [](vora::SceneManager& scenes) {
            scenes.CreateObject("Boot").AddComponent<vora::LoadScene>("Main");
        });
        engine.Scenes().RegisterScene("Main", [binder](vora::SceneManager& scenes) {
            auto& object = scenes.CreateObject("FrameworkContext");
            object.MarkSurviveSceneLoads();
            object.AddComponent<vora::FrameworkContextBehaviour>(binder);
        });
        engine.Scenes().LoadSceneAsync(options.scene.empty() ? "Boot" : options.scene);
    });
    return app.Run();
}
