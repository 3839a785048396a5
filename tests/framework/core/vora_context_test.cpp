/*
 * Runs a context with several modules through its start-up and compares the order of events with a
 * shared journal. Modules are added first, then map their bindings, then initialise; after that
 * come waiting mediators, the post hook and the initializer. One module binds a signal to a
 * command and a later one adds a second command to the same signal, so a dispatch during
 * initialisation shows that mapping was complete. Other tests cover a module that throws and
 * modules added at the wrong time.
 */
#include "framework/core/vora_context.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/context_module.hpp"
#include "framework/core/vora_command.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/core/vora_signal.hpp"
#include "framework/core/vora_view.hpp"

namespace vora {
namespace {

// Modules are made with parameterless constructors, so they report here.
std::vector<std::string> journal;

class ScoredSignal : public VoraSignal<int> {};

struct ScoreModel {
    int score = 0;
};

// The model comes from the injection binder, the score from the number the signal was dispatched
// with. Storing it in the model lets the next command see it.
struct SaveScoreCommand : VoraCommand {
    ScoreModel* model = nullptr;
    int score = 0;
    VORA_INJECT(model, score)
    void Execute() override {
        model->score = score;
        journal.push_back("save " + std::to_string(score));
    }
};
// Prints the model's score beside the dispatched one. "log 9 saved 9" therefore proves that the
// save command ran first, in the order of binding, and that both share one model.
struct LogScoreCommand : VoraCommand {
    ScoreModel* model = nullptr;
    int score = 0;
    VORA_INJECT(model, score)
    void Execute() override {
        journal.push_back("log " + std::to_string(score) + " saved " + std::to_string(model->score));
    }
};

struct ScoreView : VoraView {};
struct ScoreMediator : VoraMediator<ScoreView> {
    void OnRegister() override { journal.push_back("mediator"); }
};

class ScoreModule : public ContextModule {
public:
    void MapBindings() override {
        // The binder must already be set when mapping begins, because the next lines use it; the
        // journal entry records that.
        journal.push_back(std::string("map score") + (injectionBinder ? " injected" : ""));
        injectionBinder->Bind<ScoreModel>().ToSingleton();
        BindSignalToCommand<ScoredSignal, SaveScoreCommand>();
        mediationBinder->Bind<ScoreView>().To<ScoreMediator>();
    }
    void Initialize() override { journal.push_back("init score"); }
};

// Binds nothing of its own; adds a command to the earlier module's signal.
class AnalyticsModule : public ContextModule {
public:
    void MapBindings() override {
        journal.push_back("map analytics");
        BindSignalToCommand<ScoredSignal, LogScoreCommand>();
    }
    void Initialize() override {
        journal.push_back("init analytics");
        // Dispatching here works because all modules have mapped their bindings before the first
        // one is initialised.
        GetInstance<ScoredSignal>().Dispatch(9);
    }
};

// Overrides nothing, which shows that both module hooks are optional. It leaves no journal entry.
class QuietModule : public ContextModule {};

struct FailingModule : ContextModule {
    void MapBindings() override { throw GeneralError("mapping failed"); }
};

struct RecordingInitializer : IContextInitializer {
    ScoreModel* model = nullptr;
    VORA_INJECT(model)
    void InitializeContext() override {
        // A missing model would be written as -1, so 9 shows that the initializer received the
        // same model the command changed.
        journal.push_back("initializer score " + std::to_string(model ? model->score : -1));
    }
};

class TestContext : public VoraContext<RecordingInitializer> {
public:
    bool failing = false;

protected:
    void AddModules() override {
        journal.push_back("add modules");
        Add<ScoreModule>();
        // Placed between two other modules so that the test can see the first one mapped and the
        // later one not reached.
        if (failing) Add<FailingModule>();
        Add<AnalyticsModule>();
        Add<QuietModule>();
    }
    void MapBindings() override { journal.push_back("map hook"); }
    void PostBindings() override { journal.push_back("post hook"); }
};

class VoraContextTest : public ::testing::Test {
protected:
    // The journal is global and would otherwise carry entries over from the previous test.
    void SetUp() override { journal.clear(); }
};

TEST_F(VoraContextTest, StartUpRunsMappingThenInitialisationThenTheInitializer) {
    TestContext context;
    ScoreView early;  // made before the bindings exist
    // A view registered this early has to wait: its mediator appears in the journal after the
    // modules are initialised.
    context.mediationBinder().Register(early);
    context.Start();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"add modules", "map score injected", "map analytics", "map hook",  //
                                        "init score", "init analytics", "save 9", "log 9 saved 9",         //
                                        "mediator", "post hook", "initializer score 9"}));
    EXPECT_EQ(context.stage(), TestContext::Stage::Launched);
    EXPECT_EQ(context.modules().size(), 3u);
    // The view is destroyed before the context, so it is taken out of the binder while both still
    // exist.
    context.mediationBinder().Unregister(early);
}

TEST_F(VoraContextTest, FailureInAModuleStopsTheStartUpAndPassesOn) {
    TestContext context;
    context.failing = true;
    EXPECT_THROW(context.Start(), GeneralError);
    EXPECT_EQ(journal, (std::vector<std::string>{"add modules", "map score injected"}));
    // The exception leaves the stage at the last one reached, and neither the map hook nor an
    // initialisation has run.
    EXPECT_EQ(context.stage(), TestContext::Stage::CoreComponentsAdded);
}

struct PlainInitializer : IContextInitializer {
    void InitializeContext() override { journal.push_back("initializer"); }
};

class AddsLateContext : public VoraContext<PlainInitializer> {
public:
    void AddLate() { Add<QuietModule>(); }
};

TEST_F(VoraContextTest, ModulesAreAddedOnlyDuringAddModules) {
    AddsLateContext context;
    // Adding is refused both before the start and after it, and a refused module is not kept in
    // the list.
    EXPECT_THROW(context.AddLate(), GeneralError);
    context.Start();
    EXPECT_THROW(context.AddLate(), GeneralError);
    EXPECT_TRUE(context.modules().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"initializer"}));
}

}  // namespace
}  // namespace vora
