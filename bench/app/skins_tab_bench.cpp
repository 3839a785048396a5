// The skins tab opened in the running game, headless at 540x960: the skin shop built with every skin's
// preview (categories, buttons, the previews drawn from each colour skin's colours, their mediators),
// the tab shown, and the frame that first draws it. The shop the game built at start-up is replaced by
// the new one, so the sprite textures (cached by name and size) are the ones the game already made.
#include <benchmark/benchmark.h>

#include <vector>

#include "economy/skins/skins_shop_template.hpp"
#include "economy/skins/skins_shop_views.hpp"
#include "engine/app/script_command_registry.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "game_run.hpp"
#include "ui/kit/ui_sprites.hpp"
#include "ui/tabs/tab_container.hpp"
#include "ui/tabs/tab_view.hpp"

namespace vora {
namespace {

/// Skin buttons under `object`, named "Skin.<id>" once they show their skin.
int SkinButtons(const SceneObject& object) {
    int count = object.Name().starts_with("Skin.") ? 1 : 0;
    for (const SceneObject* child : object.Children()) count += SkinButtons(*child);
    return count;
}

void BM_OpenSkinsTab(benchmark::State& state) {
    std::vector<double> build, open;
    int buttons = 0;
    for (auto _ : state) {
        const auto data = bench::DataDirAt("vora_skins_bench", 0, 8);
        ApplicationOptions options = bench::GameOptions(data, true, 540, 960);
        options.script = bench::WriteScript(data,
                                            "wait-idle\nopen-skins\nwait 2\nopen-skins\nwait 2\n"
                                            "open-skins\nwait 2\nquit\n")
                             .string();
        Application app(options);
        GamePlatform platform;
        InstallGame(app, platform);
        double started = -1;
        app.ScriptCommands().Register("open-skins", [&](const ScriptLine& line) {
            line.ExpectArgs(0);
            return ScriptStep([&](ScriptContext&) {
                SceneManager& scenes = app.GetEngine().Scenes();
                auto* tabs = scenes.FindObjectOfType<TabContainer>();
                if (!tabs) return StepResult::Done;
                SceneObject& content = tabs->GetTab(TabType::Skins)->Content();
                const std::vector<SceneObject*> children = content.Children();
                for (SceneObject* child : children)
                    if (child->Name() == "SkinsShopScreen") scenes.Destroy(*child);
                const UiSprites sprites([&platform](const std::string& name, int pixels) {
                    return platform.render.SpriteTexture(name, pixels);
                });
                started = bench::WallSeconds();
                SkinsShopView& shop = BuildSkinsShopScreen(content, sprites, platform.content.colors);
                build.push_back(bench::WallSeconds() - started);
                buttons = SkinButtons(shop.Object());
                tabs->ShowTab(TabType::Skins, false);
                return StepResult::Done;
            });
        });
        std::vector<Connection> hooks;
        app.OnStart([&](Application& a) {
            // After the present: the frame that lays the shop out and draws every preview.
            hooks.push_back(a.AddFrameHook(
                FramePhase::Render,
                [&] {
                    if (started < 0) return;
                    open.push_back(bench::WallSeconds() - started);
                    started = -1;
                },
                1'000'000));
        });
        if (app.Run() != 0) state.SkipWithError("the run failed");
    }
    state.counters["opens"] = static_cast<double>(open.size());
    state.counters["buttons"] = buttons;
    state.counters["build_median_ms"] = bench::Percentile(build, 0.5) * 1e3;
    state.counters["open_median_ms"] = bench::Percentile(open, 0.5) * 1e3;
    state.counters["open_max_ms"] = bench::Percentile(open, 1.0) * 1e3;
}
BENCHMARK(BM_OpenSkinsTab)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vora
