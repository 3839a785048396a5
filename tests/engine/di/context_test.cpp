/*
 * Follows a context through its start-up: core components, bindings, post-bindings, launch. A
 * recording subclass notes each step, and a mediator writes to a journal so the moment it is
 * attached can be seen. Further tests check that the context's own binders can be injected and
 * that a view cannot be registered without a context.
 */
#include "engine/di/context.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/context_view.hpp"

namespace vora {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

struct LabelView : View {
    Journal* journal = nullptr;
    VORA_INJECT(journal)
};
struct LabelMediator : Mediator {
    Journal* journal = nullptr;
    VORA_INJECT(journal)
    void OnRegister() override { journal->lines.push_back("mediator"); }
};

class RecordingContext : public Context {
public:
    std::vector<std::string> steps;

protected:
    void OnAddCoreComponents() override {
        // The base call comes first because it sets up the core components that the later steps
        // rely on.
        Context::OnAddCoreComponents();
        steps.push_back("core");
    }
    void OnMapBindings() override {
        injectionBinder().Bind<Journal>().ToSingleton();
        mediationBinder().Bind<LabelView>().To<LabelMediator>();
        steps.push_back("map");
    }
    void OnPostBindings() override {
        // The journal is still empty here. The base call below attaches mediators to views
        // registered earlier, so the count goes from 0 to 1.
        steps.push_back("post " + std::to_string(injectionBinder().Get<Journal>().lines.size()));
        Context::OnPostBindings();
        steps.push_back("attached " + std::to_string(injectionBinder().Get<Journal>().lines.size()));
    }
    void OnLaunch() override { steps.push_back("launch"); }
};

TEST(ContextTest, StartRunsTheStepsInOrderOnce) {
    RecordingContext context;
    LabelView early;
    // Registered before Start, when LabelView has no mediator mapped yet, so the binder has to
    // remember it until the bindings exist.
    context.mediationBinder().Register(early);
    EXPECT_EQ(context.state(), Context::State::Constructed);
    context.Start();
    EXPECT_EQ(context.steps, (std::vector<std::string>{"core", "map", "post 0", "attached 1", "launch"}));
    EXPECT_EQ(context.state(), Context::State::Launched);
    EXPECT_THROW(context.Start(), GeneralError);
    // The view is declared after the context and so is destroyed first. It must be taken out
    // before the binder is left with a dead view.
    context.mediationBinder().Unregister(early);
}

struct CoreUser {
    Injector* injector = nullptr;
    CommandBinder* commands = nullptr;
    MediationBinder* mediators = nullptr;
    VORA_INJECT(injector, commands, mediators)
};

TEST(ContextTest, CoreComponentsAreInjectable) {
    RecordingContext context;
    context.Start();
    CoreUser needs;
    context.injectionBinder().InjectInto(needs);
    // Compares addresses: the injected pointers must be the context's own binders, not new ones.
    EXPECT_EQ(needs.injector, &context.injectionBinder());
    EXPECT_EQ(needs.commands, &context.commandBinder());
    EXPECT_EQ(needs.mediators, &context.mediationBinder());
}

TEST(ContextTest, ViewRegistrationNeedsAContext) {
    ContextView view;
    LabelView label;
    EXPECT_THROW(view.RegisterView(label), GeneralError);
}

}  // namespace
}  // namespace vora
