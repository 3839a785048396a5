/*
 * Assembles the gameplay flow by hand for tests: a small level config, in-memory preferences, an
 * injector with its command and mediation binders, and the gameplay module. The constructor maps
 * and initialises the module, connects the static VoraApi facade to the injector, and adds
 * listeners that record hook calls in events and wins in wins. Derived tests fetch services with
 * Get, start loads on the model and let frames pass with FinishLoads. Static state is reset at
 * both ends of a test, since it is shared by the whole process.
 */
#pragma once
// A gameplay flow wired as GameplayModule wires it, over two small packs taken from the shipped
// pack file (pack 0: a tutorial record and a baked level with a star; pack 1: a record), on a manual clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/command_binder.hpp"
#include "engine/di/injector.hpp"
#include "engine/di/mediation_binder.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "framework/views/view_binder.hpp"
#include "gameplay/flow/continue_gameplay_command.hpp"
#include "gameplay/flow/gameplay_model.hpp"
#include "gameplay/flow/gameplay_module.hpp"
#include "gameplay/flow/vora_api.hpp"
#include "generation/level_generator_wrapper.hpp"
#include "generation/level_pack_data.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "progression/screens/level_pack_screen_events.hpp"
#include "ui/tabs/tab_signals.hpp"

namespace vora::testing {

class GameplayFlowTest : public SceneTest {
protected:
    GameplayFlowTest() {
        VoraApi::Reset();
        ContinueGameplayCommand::ResetAnimating();
        const LevelPacksData shipped =
            LoadLevelPacksFile(std::string(VORA_ASSETS_DIR) + "/levelpacks/levelpacks.json");
        LevelPacksData packs;
        packs.levelPacks.resize(2);
        // This gives slots (0, 0), (0, 1) and (1, 0); slot (1, 1) does not exist. The two levels
        // of pack 0 come from different shipped packs, so changing the order in the shipped file
        // changes what the tests play.
        packs.levelPacks[0].levels = {shipped.levelPacks[0].levels[0], shipped.levelPacks[1].levels[0]};
        packs.levelPacks[1].levels = {shipped.levelPacks[0].levels[1]};
        config.SetPacks(std::move(packs));

        // The model's collaborators are set by hand, before it is bound and the module can ask for
        // it.
        packsModel = std::make_unique<LevelPacksModel>(store);
        packsModel->levelPacksConfig = &config;
        packsModel->unlockPolicy = &policy;
        packsModel->levelPackUnlocked = &unlocked;

        injector.Bind<Engine>().ToValue(engine);
        injector.Bind<LevelPacksModel>().ToValue(*packsModel);
        injector.Bind<SetLevelPackInfoRefreshPauseSignal>().ToValue(refreshPause);
        // What the flow hears from the tabs and tells the pack screens, bound by their modules.
        injector.Bind<TabShowingSignal>().ToSingleton();
        injector.Bind<TabShownSignal>().ToSingleton();
        injector.Bind<ShowLevelPackLockedSignal>().ToSingleton();
        injector.Bind<LevelPackScreenEvents>().ToSingleton();
        // Order matters: the module needs its three binders before MapBindings uses them, and
        // VoraApi receives the injector only when the bindings are in place.
        module.injectionBinder = &injector;
        module.mediationBinder = &mediation;
        module.commandBinder = &commands;
        module.MapBindings();
        module.Initialize();
        mediation.AttachPending();
        VoraApi::Init(injector);

        // Each hook leaves a tagged string, such as "reward:1" for pack 1, so a test can check the
        // order across different hooks.
        hookListeners += hooks().ShowLevelPacksTab.AddListener([this] { events.push_back("tab:packs"); });
        hookListeners += hooks().ShowLevelPackReward.AddListener(
            [this](int pack) { events.push_back("reward:" + std::to_string(pack)); });
        hookListeners += hooks().ShowLevelPackLocked.AddListener(
            [this](int pack) { events.push_back("locked:" + std::to_string(pack)); });
        hookListeners +=
            hooks().PlayPackCompleted.AddListener([this] { events.push_back("pack-completed"); });
        winListener =
            Get<GameplayWonSignal>().AddListener([this](const GameplayWinData& win) { wins.push_back(win); });
    }
    ~GameplayFlowTest() override {
        // The engine belongs to the base class and outlives the members below, so scene objects
        // are destroyed here, while the injector, binders and device they may use still exist.
        engine.Scenes().DestroyAll();
        VoraApi::Reset();
        ContinueGameplayCommand::ResetAnimating();
    }

    template <class T>
    T& Get() {
        return injector.Get<T>();
    }
    // Qualified because the puzzle has a GameplayModel of its own, the one a controller returns
    // from gameplayModel().
    framework::GameplayModel& model() { return Get<framework::GameplayModel>(); }
    GameplayFlowHooks& hooks() { return Get<GameplayFlowHooks>(); }
    /// Steps until no load is running (bounded).
    void FinishLoads() {
        // Waits at most 20 steps of 0.1 s, or 2 s, so a load that does not end cannot hang the
        // test. The last step gives one more frame to whatever follows the load.
        for (int i = 0; i < 20 && model().LoadsRunning() > 0; ++i) Step(0.1);
        Step(0.1);
    }

    PreferencesStore store = PreferencesStore::InMemory();
    LevelPacksConfig config;
    ProgressionUnlocksEveryPack policy;
    LevelPackUnlockedSignal unlocked;
    SetLevelPackInfoRefreshPauseSignal refreshPause;
    std::unique_ptr<LevelPacksModel> packsModel;
    // Declared before the binders and the view scope that are built on it: members are constructed
    // in this order and destroyed in reverse.
    Injector injector;
    CommandBinder commands{injector};
    MediationBinder mediation{injector};
    ViewBinder::Scope views{mediation};
    GameplayModule module;
    NullRenderDevice device;
    std::vector<std::string> events;
    std::vector<GameplayWinData> wins;
    Connection winListener;
    ConnectionGroup hookListeners;
    // Holds the shipped parameter sets, which a test may change through generatorParameters()
    // before it loads a level.
    LevelGeneratorWrapper generator{LoadParameterSets(std::string(VORA_ASSETS_DIR) + "/params")};
};

}  // namespace vora::testing
