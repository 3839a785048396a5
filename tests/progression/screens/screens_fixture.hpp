/*
 * Builds the level packs screen for view tests and lets them watch its effects. The fixture's
 * constructor loads the pack file, wires a model by hand and hands pointers to the context. Build
 * then starts the context, which binds those objects, and creates the screen on a new canvas.
 * Tests drive the screen through signals fetched with Get and through Step, then read the model,
 * the screen or the recorded navigation calls. Build has to come before the screen is used.
 */
#pragma once
// The level packs screen over the shipped pack file, in a context with the screens' module, a
// fresh in-memory save and a navigation driver that records what the screens ask for.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_fixture.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/screens/level_pack_screens_module.hpp"
#include "progression/screens/level_packs_screen.hpp"

namespace vora::testing {

// Each request is appended to calls as text, so a test can check both what was asked for and in
// which order. LoadedLevel answers with whatever the test put in loaded, and no level counts as
// loaded until then.
struct RecordingNavigation : ILevelPackNavigation {
    std::vector<std::string> calls;
    std::optional<Tuple<int, int>> loaded;

    void PlayLevel(const Tuple<int, int>& level) override { calls.push_back("play " + level.ToString()); }
    void ShowGameplayTab() override { calls.push_back("gameplay tab"); }
    void ShowPackLocked(int packID) override { calls.push_back("locked " + std::to_string(packID)); }
    void RequestLevelPlacement() override { calls.push_back("placement"); }
    std::optional<Tuple<int, int>> LoadedLevel() const override { return loaded; }
};

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

class ScreensContext : public VoraContext<NoInitializer> {
public:
    // Borrowed pointers that MapBindings dereferences, so all three must be set before the context
    // starts. ScreensTest sets them in its constructor.
    LevelPacksConfig* config = nullptr;
    LevelPacksModel* model = nullptr;
    RecordingNavigation* navigation = nullptr;

protected:
    void MapBindings() override {
        Injector& injector = injectionBinder();
        injector.Bind<LevelPacksConfig>().ToValue(*config);
        injector.Bind<LevelPacksModel>().ToValue(*model);
        injector.Replace<ILevelPackNavigation>().ToValue(*navigation);
        injector.Bind<ShowLevelPackSignal>().ToSingleton();
        injector.Bind<HideLevelPackSignal>().ToSingleton();
        injector.Bind<SetLevelPackInfoRefreshPauseSignal>().ToSingleton();
        // The module is a plain member here and is not added through AddModules, so its binders
        // are filled in by hand. They must be set before its MapBindings runs.
        module_.injectionBinder = &injector;
        module_.mediationBinder = &mediationBinder();
        module_.commandBinder = &commandBinder();
        module_.MapBindings();
    }

private:
    LevelPackScreensModule module_;
};

class ScreensTest : public ViewTest {
protected:
    ScreensTest() {
        // A failed load marks the test as failed but does not stop the constructor.
        EXPECT_TRUE(config.Load(Resources{}));
        model = std::make_unique<LevelPacksModel>(store);
        // The injector does not create this model, so its collaborators are assigned here.
        model->levelPacksConfig = &config;
        model->unlockPolicy = &policy;
        model->levelPackUnlocked = &unlocked;
        context.config = &config;
        context.model = model.get();
        context.navigation = &navigation;
    }

    // The views go before the context whose binder they are registered with.
    ~ScreensTest() override {
        // The canvas is null when a test never called Build. Otherwise it is destroyed and stepped
        // here, in the destructor body, while all the members are still alive.
        if (canvas_) {
            engine.Scenes().Destroy(*canvas_);
            Step();
        }
    }

    /// Starts the context and builds the screen on a full canvas.
    void Build() {
        // The bindings must exist before the screen's views are built, so the context starts
        // first.
        context.Start();
        canvas_ = &MakeCanvas().Object();
        screen = BuildLevelPacksScreen(*canvas_);
    }
    template <class S>
    S& Get() {
        return context.injectionBinder().Get<S>();
    }
    /// Completes the first `count` levels of a pack with `stars` each.
    void Complete(int pack, int count, int stars) {
        for (int l = 0; l < count; ++l) model->SetLevelCompleted(pack, l, stars);
    }

    PreferencesStore store = PreferencesStore::InMemory();
    LevelPacksConfig config;
    ProgressionUnlocksEveryPack policy;
    LevelPackUnlockedSignal unlocked;
    std::unique_ptr<LevelPacksModel> model;
    RecordingNavigation navigation;
    ScreensContext context;
    // Declared after context because its initializer uses the context's mediation binder. It is
    // therefore also destroyed before the context.
    ViewBinder::Scope views{context.mediationBinder()};
    LevelPacksScreen screen;

private:
    SceneObject* canvas_ = nullptr;
};

}  // namespace vora::testing
