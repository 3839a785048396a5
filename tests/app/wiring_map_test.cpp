// `vora wiring` and the one-owner rule on the game's own composition: the map names the bindings
// the modules make, and a second binding of the same thing stops the start naming both modules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework_context.hpp"
#include "app/framework_context_view.hpp"
#include "app/game_navigation.hpp"
#include "economy/ads/try_show_ad_signal.hpp"
#include "engine/core/error.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/resources.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/core/context_module.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "support/run_process.hpp"

namespace vora {
namespace {

// Checks the game's composition from outside and from inside. The process tests go through Vora,
// which runs the built binary and hands back its exit code and output; one of them also plants a
// save file before the run and reads it again afterwards. The composition tests build a context in
// the test process, lend it the fixture's values and then start it, because the modules' bindings
// are made during the start.
testing::ProcessResult Vora(const std::string& args) {
    const auto dir = testing::TestScratch("wiring_map_test");
    std::filesystem::create_directories(dir);
    // The dummy drivers let the binary run without a display or a sound device. A hung run is
    // ended after 120 seconds with a nonzero exit, so it fails the exit checks. The arguments are
    // joined in as plain text, already separated by spaces.
    return testing::RunProcess("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy timeout 120 " +
                                   std::string(VORA_GAME_BINARY) + " " + args,
                               dir);
}

TEST(WiringTool, PrintsTheSignalsCommandsListenersAndBindingsOfTheRunningGame) {
    const testing::ProcessResult run = Vora("wiring");
    ASSERT_EQ(run.exit, 0) << run.err;
    // Each text keeps its indentation and line break, so a two-line entry also proves that the
    // command stands directly under its signal.
    for (const char* line : {
             "  ContinueGameplaySignal  [GameplayModule]\n    command   ContinueGameplayCommand "
             "[GameplayModule]\n",
             "  GameplaySolvedSignal  [GameplayModule]\n    command   SaveLevelCompletedCommand "
             "[GameplayModule]\n",
             "  GameplayWonSignal  [GameplayModule]\n    command   ShowResultWindowCommand [ResultModule]\n",
             "    listener  TabToggleMediator x4\n",
             "  AudioSystem -> AudioSystem  [AudioModule; replaced by platform]\n",
             "  IStarRewardRate -> EconomyStarRewardRate (single)  [LevelPackEconomyModule]\n",
             "  LevelButton -> LevelButtonMediator  [LevelPackScreensModule]\n",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;
}

// The earlier release's save is converted at the start, before the models read what it writes:
// the old hints become currency the economy shows, and the old record goes.
TEST(GameStart, ConvertsTheEarlierReleasesSaveBeforeTheModelsReadIt) {
    // A directory of its own, emptied first, so preferences left by an earlier run cannot satisfy
    // the checks below.
    const auto dir = testing::TestScratch("wiring_map_test_migration");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    {
        // The block ends this store's life before the game starts, so the test and the game do not
        // hold the file at the same time.
        PreferencesStore store(dir / "data" / kPreferencesFileName);
        store.SetString("Economy.Save", R"({"hints":3,"skinItems":[],"activeSkin":"default"})");
    }
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the run.
    std::ofstream(dir / "start.script") << "wait-idle\nquit\n";
    const testing::ProcessResult run =
        Vora("--headless --no-consent --data-dir " + (dir / "data").string() + " --log-file " +
             (dir / "start.log").string() + " --script " + (dir / "start.script").string());
    ASSERT_EQ(run.exit, 0) << run.err;
    // Three hints at 150 each make the 450 in the message.
    EXPECT_NE(
        testing::Slurp(dir / "start.log").find("[SaveCompatibility] Granting: '450' currency for '3' hints."),
        std::string::npos);
    // Opened only after the game has exited, so it reads what the run left on disk.
    PreferencesStore store(dir / "data" / kPreferencesFileName);
    EXPECT_FALSE(store.HasKey("Economy.Save"));
    // The default of -1 makes a missing key fail. A lower bound is used, so currency gained
    // elsewhere during the start does not break the test.
    EXPECT_GE(store.GetInt("Economy.Currency", -1), 450);
}

TEST(WiringTool, RefusesArguments) {
    const testing::ProcessResult run = Vora("wiring --bogus");
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find("vora wiring:"), std::string::npos) << run.err;
}

// The game's modules and one more that binds what the gameplay flow owns.
struct PlantedModule : ContextModule {
    void MapBindings() override { injectionBinder->Bind<ContinueGameplaySignal>().ToSingleton(); }
};
class PlantedContext : public FrameworkContext {
protected:
    void AddModules() override {
        // The game's own modules go first, so the planted binding is the second one and the error
        // names GameplayModule before PlantedModule.
        FrameworkContext::AddModules();
        Add<PlantedModule>();
    }
};

class GameCompositionTest : public testing::RuntimeTest {
protected:
    // Call this before Start. The lent objects belong to the fixture, so they outlive a context
    // declared in a test body.
    void Lend(Context& context) {
        Injector& injector = context.injectionBinder();
        injector.Bind<PreferencesStore>().ToValue(store);
        injector.Bind<Resources>().ToValue(resources);
        injector.Bind<TweenEngine>().ToValue(tweens);
        injector.Bind<Engine>().ToValue(engine);
    }
    // Kept in memory, so starting a context touches no preferences file.
    PreferencesStore store = PreferencesStore::InMemory();
    Resources resources;
    TweenEngine tweens;
};

// A level chosen on the level list asks for its interstitial, as the result window's buttons do.
TEST_F(GameCompositionTest, ALevelChoiceSendsTheLevelPlacementRequest) {
    FrameworkContext context;
    Lend(context);
    context.Start();
    GameLevelPackNavigation navigation;
    // The navigation is built by hand here, so the test also has to hand it the injector.
    navigation.SetInjector(&context.injectionBinder());
    std::vector<AdPlacement> asked;
    // The listener captures the vector by reference; the vector is declared first and so outlives
    // the connection.
    Connection listening = context.injectionBinder().Get<TryShowAdSignal>().AddListener(
        [&](AdPlacement placement) { asked.push_back(placement); });
    navigation.RequestLevelPlacement();
    // Comparing the whole vector also proves that exactly one request was sent, and that it
    // arrived before the call returned.
    EXPECT_EQ(asked, std::vector<AdPlacement>{AdPlacement::Level});
}

TEST_F(GameCompositionTest, ASecondBindingOfASignalStopsTheStartNamingBothModules) {
    PlantedContext context;
    Lend(context);
    try {
        context.Start();
        FAIL() << "the planted binding must stop the start";
    } catch (const GeneralError& e) {
        // The full text is compared, so both the module names and their order are fixed.
        EXPECT_EQ(std::string(e.what()),
                  "vora::ContinueGameplaySignal is bound twice: by GameplayModule and by PlantedModule");
    }
}

}  // namespace
}  // namespace vora
