/*
 * Taps real button views through simulated input and checks what their mediators write to a shared
 * log. A test starts a ButtonContext that maps buttons to mediators, opens a ViewBinder::Scope
 * over its mediation binder, then creates a button and taps it. Button actions, feedback calls and
 * signal listeners append to the same vector, so one comparison checks both who ran and in what
 * order. One test opens the scope before the start to cover buttons that exist ahead of their
 * bindings.
 */
#include "framework/views/vora_button_mediator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/vora_context.hpp"
#include "framework/core/vora_signal.hpp"
#include "framework/views/signal_button_mediator.hpp"
#include "framework/views/view_binder.hpp"
#include "framework/views/view_fixture.hpp"

namespace vora {
namespace {

using Log = std::vector<std::string>;

// Both calls dereference log unchecked, so it must be set before the first click.
struct RecordingFeedback : IButtonFeedback {
    Log* log = nullptr;
    void PlayClickSound() override { log->push_back("sound"); }
    void TriggerHaptic() override { log->push_back("haptic"); }
};

struct PlayButton : VoraButton {
    // The override sits in each concrete button because *this has that class's static type here;
    // in the base class it would be a plain VoraButton.
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};
struct SilentButton : VoraButton {
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};
struct SendButton : VoraButton {
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};
struct SendSignal : VoraSignal<> {};

// Global because the mediators come from type bindings and get no reference to the test. The
// fixture points it at its own log and sets it back to null when it goes.
Log* mediatorLog = nullptr;

struct PlayMediator : VoraButtonMediator<PlayButton> {
    void OnClick() override { mediatorLog->push_back("play"); }
};
struct SilentMediator : VoraButtonMediator<SilentButton> {
    void OnClick() override { mediatorLog->push_back("silent"); }
    // The empty override drops the sound and the haptic together: the first test expects "silent"
    // alone after a tap on this button.
    void PlayClickSFX() override {}
};

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

class ButtonContext : public VoraContext<NoInitializer> {
public:
    // Not owned, and read when MapBindings runs, so it must be set before Start(). Null leaves
    // IButtonFeedback unbound.
    RecordingFeedback* feedback = nullptr;

protected:
    void MapBindings() override {
        if (feedback) injectionBinder().Bind<IButtonFeedback>().ToValue(*feedback);
        mediationBinder().Bind<PlayButton>().To<PlayMediator>();
        mediationBinder().Bind<SilentButton>().To<SilentMediator>();
        // A singleton, so a listener added by a test sits on the same signal object that the
        // mediator dispatches.
        injectionBinder().Bind<SendSignal>().ToSingleton();
        mediationBinder().Bind<SendButton>().To<SignalButtonMediator<SendButton, SendSignal>>();
    }
};

class VoraButtonMediatorTest : public testing::ViewTest {
protected:
    VoraButtonMediatorTest() { mediatorLog = &log; }
    ~VoraButtonMediatorTest() override { mediatorLog = nullptr; }

    // The box measures 1080 by 1920, so a tap at {50, 100} lands on it. Each call makes a new
    // canvas.
    template <class B>
    B& MakeButton() {
        Canvas& canvas = MakeCanvas();
        return Box("Button", canvas.Object(), {0, 0, 1080, 1920}, Color::White()).Object().AddComponent<B>();
    }

    Log log;
};

TEST_F(VoraButtonMediatorTest, ClickRunsTheActionThenTheFeedback) {
    RecordingFeedback feedback;
    feedback.log = &log;
    ButtonContext context;
    context.feedback = &feedback;
    context.Start();
    ViewBinder::Scope views(context.mediationBinder());

    PlayButton& play = MakeButton<PlayButton>();
    EXPECT_NE(context.mediationBinder().GetMediator(play), nullptr);
    Tap({50, 100});
    Step();
    EXPECT_EQ(log, (Log{"play", "sound", "haptic"}));

    log.clear();
    MakeButton<SilentButton>();  // drawn on top of the first
    Tap({50, 100});
    Step();
    // No "play" here shows that the covered button did not get the tap as well.
    EXPECT_EQ(log, (Log{"silent"}));
}

TEST_F(VoraButtonMediatorTest, SignalButtonDispatchesItsSignalOncePerPressWithTheFeedback) {
    RecordingFeedback feedback;
    feedback.log = &log;
    ButtonContext context;
    context.feedback = &feedback;
    context.Start();
    ViewBinder::Scope views(context.mediationBinder());
    const auto sent =
        context.injectionBinder().Get<SendSignal>().AddListener([this] { log.push_back("sent"); });

    SendButton& send = MakeButton<SendButton>();
    Tap({50, 100});
    Step();
    Tap({50, 100});
    Step();
    EXPECT_EQ(log, (Log{"sent", "sound", "haptic", "sent", "sound", "haptic"}));

    // Gone with its button: a click of a destroyed button reaches nothing.
    engine.Scenes().Destroy(send.Object());
    Step();
    EXPECT_EQ(context.mediationBinder().RegisteredCount(), 0u);
}

TEST_F(VoraButtonMediatorTest, WithoutFeedbackBoundButtonsStaySilent) {
    ButtonContext context;
    context.Start();
    ViewBinder::Scope views(context.mediationBinder());
    MakeButton<PlayButton>();
    Tap({50, 100});
    Step();
    EXPECT_EQ(log, (Log{"play"}));
}

TEST_F(VoraButtonMediatorTest, DestroyedButtonTakesItsMediatorAndListenersAway) {
    ButtonContext context;
    context.Start();
    ViewBinder::Scope views(context.mediationBinder());
    PlayButton& play = MakeButton<PlayButton>();
    EXPECT_EQ(play.OnClick.ListenerCount(), 2u);
    // The reference play is dead once the object is destroyed, so the check reads the binder's
    // count and not the button's.
    engine.Scenes().Destroy(play.Object());
    Step();
    EXPECT_EQ(context.mediationBinder().RegisteredCount(), 0u);
}

TEST_F(VoraButtonMediatorTest, ButtonsCreatedBeforeTheContextStartsAttachWhenItDoes) {
    ButtonContext context;
    // The scope opens before Start() here, so the button registers while no mediator is mapped. It
    // waits with a null mediator until Start() maps the bindings.
    ViewBinder::Scope views(context.mediationBinder());
    PlayButton& play = MakeButton<PlayButton>();
    EXPECT_EQ(context.mediationBinder().GetMediator(play), nullptr);
    context.Start();
    EXPECT_NE(context.mediationBinder().GetMediator(play), nullptr);
    Tap({50, 100});
    Step();
    EXPECT_EQ(log, (Log{"play"}));
}

}  // namespace
}  // namespace vora
