/*
 * Checks how views get their fields filled and are paired with mediators. Register() only queues a
 * view until AttachPending() has been called; from then on views are attached at once. Attaching
 * injects the view, then creates the mediator bound to its type, if there is one, and runs
 * OnRegister. Unregistering, destroying the view or destroying the binder runs OnRemove and drops
 * the mediator's listeners. The mediators write to a shared Journal, which shows how often and in
 * what order this happens.
 */
#include "engine/di/mediation_binder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/di/signal.hpp"

namespace vora {
namespace {

struct Journal {
    std::vector<std::string> lines;
};
class RefreshSignal : public Signal<int> {};

struct ScoreView : View {
    Journal* journal = nullptr;
    // Starts at a number that no test dispatches, so a change proves that the mediator's listener
    // ran.
    int shown = -1;
    VORA_INJECT(journal)
};
struct PlainView : View {
    Journal* journal = nullptr;
    VORA_INJECT(journal)
};

struct ScoreMediator : Mediator {
    using ViewType = ScoreView;
    // Filled with the very view being attached, while the other two fields come from the
    // injector's bindings.
    ScoreView* view = nullptr;
    Journal* journal = nullptr;
    RefreshSignal* refresh = nullptr;
    VORA_INJECT(view, journal, refresh)

    void OnRegister() override {
        journal->lines.push_back("register");
        // The lambda captures this, so the listener must not outlive the mediator. Adding the
        // connection to the mediator's group ties the two together.
        connections += refresh->AddListener([this](int v) { view->shown = v; });
    }
    void OnRemove() override { journal->lines.push_back("remove"); }
};

// Destroys its own view while registering.
struct SelfDestroyingView : View {
    // Points at the smart pointer in the test that owns this view, so the mediator can destroy the
    // view through it.
    std::unique_ptr<SelfDestroyingView>* owner = nullptr;
};
// Resetting the owner in OnRegister ends the view while Register() is still running. OnRemove
// therefore runs before OnRegister has returned, and the mediator must still be usable then.
struct SelfDestroyingMediator : Mediator {
    using ViewType = SelfDestroyingView;
    SelfDestroyingView* view = nullptr;
    Journal* journal = nullptr;
    VORA_INJECT(view, journal)
    void OnRegister() override { view->owner->reset(); }
    void OnRemove() override { journal->lines.push_back("remove"); }
};

class MediationBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        injector.Bind<Journal>().ToSingleton();
        injector.Bind<RefreshSignal>().ToSingleton();
        binder.Bind<ScoreView>().To<ScoreMediator>();
    }
    std::vector<std::string>& lines() { return injector.Get<Journal>().lines; }
    RefreshSignal& refresh() { return injector.Get<RefreshSignal>(); }

    Injector injector;
    // Built from the injector above and destroyed before it, so the order of these two members
    // matters.
    MediationBinder binder{injector};
};

TEST_F(MediationBinderTest, RegisteredViewGetsAnInjectedMediatorAndLosesItOnRemoval) {
    binder.AttachPending();
    ScoreView view;
    binder.Register(view);
    EXPECT_EQ(view.journal, &injector.Get<Journal>());
    // GetMediator returns the base type; the cast gives null both for no mediator and for one of
    // another type.
    auto* mediator = dynamic_cast<ScoreMediator*>(binder.GetMediator(view));
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->view, &view);
    refresh().Dispatch(3);
    EXPECT_EQ(view.shown, 3);

    binder.Unregister(view);
    EXPECT_FALSE(view.IsRegistered());
    EXPECT_EQ(binder.GetMediator(view), nullptr);
    EXPECT_TRUE(refresh().Empty());  // the mediator left no listener behind
    // With the mediator gone, 4 reaches nobody and the view keeps 3.
    refresh().Dispatch(4);
    EXPECT_EQ(view.shown, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{"register", "remove"}));
}

TEST_F(MediationBinderTest, AMediatorsListenersCarryItsNameAndAViewIsMediatedOnce) {
    binder.AttachPending();
    ScoreView view;
    binder.Register(view);
    ASSERT_EQ(refresh().ListenerOwners().size(), 1u);
    // ScoreMediator never names itself; the binder has to label the listeners added during
    // registration with the mediator's type.
    EXPECT_EQ(*refresh().ListenerOwners()[0], "ScoreMediator");

    static const std::string module = "ScoreModule";
    Injector::ModuleScope scope(injector, module);
    try {
        // The first binding was made in SetUp, outside any scope, which is why the message says
        // "outside any module" for it.
        binder.Bind<ScoreView>().To<ScoreMediator>();
        FAIL() << "a second mediator binding must fail";
    } catch (const GeneralError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "ScoreView is mediated twice: by outside any module (ScoreMediator) and by ScoreModule "
                  "(ScoreMediator)");
    }
    binder.Unregister(view);
}

TEST_F(MediationBinderTest, ViewsRegisteredBeforePostBindingAttachThenInOrder) {
    ScoreView first;
    PlainView plain;
    ScoreView second;
    binder.Register(first);
    binder.Register(plain);
    binder.Register(second);
    binder.Register(second);  // once only
    EXPECT_EQ(binder.RegisteredCount(), 3u);
    // Before AttachPending even the injection waits, so the view's pointers are still null.
    EXPECT_EQ(first.journal, nullptr);
    EXPECT_EQ(binder.GetMediator(first), nullptr);

    binder.AttachPending();
    EXPECT_NE(binder.GetMediator(first), nullptr);
    EXPECT_NE(binder.GetMediator(second), nullptr);
    EXPECT_EQ(binder.GetMediator(plain), nullptr);
    EXPECT_EQ(plain.journal, &injector.Get<Journal>());  // unbound views are still injected
    // Three views were attached but only two have a mediator, and second registered once despite
    // two calls.
    EXPECT_EQ(lines(), (std::vector<std::string>{"register", "register"}));
}

TEST_F(MediationBinderTest, DestroyedViewAndDestroyedBinderLeaveNothingBehind) {
    binder.AttachPending();
    {
        ScoreView view;
        binder.Register(view);
    }
    EXPECT_EQ(binder.RegisteredCount(), 0u);
    EXPECT_TRUE(refresh().Empty());

    // Outlives the local binder below. The binder must detach it on destruction, or the view would
    // later try to unregister from an object that is gone.
    ScoreView survivor;
    {
        MediationBinder local(injector);
        local.Bind<ScoreView>().To<ScoreMediator>();
        local.AttachPending();
        local.Register(survivor);
    }
    EXPECT_FALSE(survivor.IsRegistered());
    EXPECT_TRUE(refresh().Empty());
    // The first pair comes from the view that died before its binder, the second from the binder
    // that died before its view.
    EXPECT_EQ(lines(), (std::vector<std::string>{"register", "remove", "register", "remove"}));
}

TEST_F(MediationBinderTest, ViewDestroyedWhileItsMediatorRegisters) {
    binder.Bind<SelfDestroyingView>().To<SelfDestroyingMediator>();
    binder.AttachPending();
    auto view = std::make_unique<SelfDestroyingView>();
    // The view learns the address of its own owner, so the reset inside OnRegister also sets this
    // variable to null.
    view->owner = &view;
    binder.Register(*view);
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(binder.RegisteredCount(), 0u);
    // This mediator writes nothing when registering, so a single "remove" shows that it was taken
    // down exactly once.
    EXPECT_EQ(lines(), (std::vector<std::string>{"remove"}));
}

TEST_F(MediationBinderTest, MediatorWithMissingBindingFailsAndTheViewStaysRegistered) {
    // ScoreMediator needs this signal for its refresh field, so creating the mediator fails while
    // the view itself can still be injected.
    injector.Unbind<RefreshSignal>();
    binder.AttachPending();
    ScoreView view;
    EXPECT_THROW(binder.Register(view), GeneralError);
    EXPECT_TRUE(view.IsRegistered());
    EXPECT_EQ(binder.GetMediator(view), nullptr);
    // Registration survived the error, so the view can be taken out in the normal way even without
    // a mediator.
    binder.Unregister(view);
}

}  // namespace
}  // namespace vora
