/*
 * Checks how windows are made from templates: a factory looks a template up by exact window class,
 * builds the window inside the layer, lets a constructor fill it and hands back a result whose
 * Show puts it on the model's stack. The constructor and mediator here leave marks in the window's
 * data string, so one comparison reveals which of them ran and in what order. Start must come
 * before any use of factory, model or context, which it sets up.
 */
#include "ui/windows/window_factory.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "ui/windows/close_window_button_mediator.hpp"
#include "ui/windows/window_template_library.hpp"
#include "windows_fixture.hpp"

namespace vora::testing {
namespace {

/// Writes its text into the window, marked when the container reached it first.
class AlphaWindowConstructor : public IWindowConstructor<AlphaWindow> {
public:
    AlphaWindowConstructor() = default;
    explicit AlphaWindowConstructor(std::string text) : text(std::move(text)) {}
    std::string text = "default";
    // Stays null unless the container fills it, which is what the " (injected)" suffix reports.
    WindowModel* windowModel = nullptr;
    VORA_INJECT(windowModel)

    void Construct(AlphaWindow& window) override {
        // Appends instead of assigning, so earlier text survives: data "mediated" and text "data"
        // give "mediated+data (injected)".
        window.data += (window.data.empty() ? "" : "+") + text + (windowModel ? " (injected)" : "");
    }
};

/// Marks its window while registered.
class AlphaWindowMediator : public VoraMediator<AlphaWindow> {
public:
    // Static because the container creates the mediator and the count is read after its removal.
    // It carries over between tests, so a test must zero it first.
    static inline int removed = 0;
    void OnRegister() override { view->data = "mediated"; }
    void OnRemove() override {
        ++removed;
        view->data = "removed";  // the whole window still exists here
    }
};

using WindowFactoryTest = WindowsTest;

TEST_F(WindowFactoryTest, MakesTheWindowInTheLayerFilledByItsConstructor) {
    Start();
    WindowFactoryData<AlphaWindow> plain = factory->CreateWindow<AlphaWindow>();
    WindowFactoryData<AlphaWindow> byDefault = factory->CreateWindow<AlphaWindow, AlphaWindowConstructor>();
    // Here the caller builds the constructor object, yet it is injected just like the one the
    // factory makes from the type alone.
    WindowFactoryData<AlphaWindow> given =
        factory->CreateWindow<AlphaWindow>(AlphaWindowConstructor("pack 3"));
    EXPECT_EQ(plain.Instance()->data, "");
    EXPECT_EQ(byDefault.Instance()->data, "default (injected)");
    EXPECT_EQ(given.Instance()->data, "pack 3 (injected)");
    EXPECT_EQ(given.Instance()->Object().Parent(), model->WindowsParent());
    EXPECT_TRUE(model->Windows().empty()) << "not on the stack before Show";
    given.Show();
    EXPECT_EQ(model->GetTop(), given.Instance());
}

TEST_F(WindowFactoryTest, TheSameClassTwiceGivesTwoWindows) {
    Start();
    AlphaWindow& first = Open<AlphaWindow>();
    AlphaWindow& second = Open<AlphaWindow>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(model->Windows(), (std::vector<Window*>{&first, &second}));
    // The dimming layer moves directly beneath the top window, so the first window is dimmed too.
    EXPECT_EQ(LayerOrder(), (std::vector<std::string>{"AlphaWindow", "Fade", "AlphaWindow"}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown AlphaWindow", "shown AlphaWindow"}));
}

TEST_F(WindowFactoryTest, TemplatesAreFoundByTheirExactClassOnly) {
    ScopedLogCapture log;
    // Only the base class has a template; the lookup for DerivedAlphaWindow does not fall back to
    // it.
    Start({MakeTemplate<AlphaWindow>()});
    WindowFactoryData<DerivedAlphaWindow> derived = factory->CreateWindow<DerivedAlphaWindow>();
    WindowFactoryData<BetaWindow> beta = factory->CreateWindow<BetaWindow>();
    EXPECT_EQ(derived.Instance(), nullptr);
    EXPECT_EQ(beta.Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Windows] Window prefab of type: 'DerivedAlphaWindow' not found."));
    EXPECT_TRUE(log.Contains("[Windows] Window prefab of type: 'BetaWindow' not found."));
    // Show on a result without a window does nothing: no stack entry and no shown signal.
    beta.Show();
    EXPECT_TRUE(model->Windows().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowFactoryTest, ADuplicateTemplateIsReportedAndTheFirstWins) {
    ScopedLogCapture log;
    // An empty template stands between the two, so the list must be read past it for the second
    // one to be reported.
    Start({MakeTemplate<AlphaWindow>([](AlphaWindow& w) { w.data = "first"; }), WindowTemplate(),
           MakeTemplate<AlphaWindow>([](AlphaWindow& w) { w.data = "second"; })});
    EXPECT_EQ(
        log.Count("[Windows] Window prefab of type: 'AlphaWindow' already cached. Check for duplicates."), 1);
    EXPECT_EQ(factory->CreateWindow<AlphaWindow>().Instance()->data, "first");
}

TEST_F(WindowFactoryTest, LibraryTemplatesJoinFactoriesMadeWhileTheyAreRegistered) {
    // The template stays in the library only while this connection is held. BetaWindow is missing
    // from the list passed to Start, so it can come only from here.
    Connection registration = WindowTemplateLibrary::Add(MakeTemplate<BetaWindow>());
    Start({MakeTemplate<AlphaWindow>()});
    EXPECT_NE(factory->CreateWindow<BetaWindow>().Instance(), nullptr);
    registration.Disconnect();
    // A factory made after the disconnect no longer gets the template.
    auto& later = Make("LaterFactory").AddComponent<WindowFactory>();
    EXPECT_FALSE(later.HasTemplate(typeid(BetaWindow)));
}

TEST_F(WindowFactoryTest, NewWindowsRegisterWithTheContextBeforeTheyAreFilled) {
    Start();
    // Bound before the window is created, since the mediator is attached during creation, ahead of
    // the constructor.
    context->mediationBinder().Bind<AlphaWindow>().To<AlphaWindowMediator>();
    AlphaWindowMediator::removed = 0;
    AlphaWindow& w = *factory->CreateWindow<AlphaWindow>(AlphaWindowConstructor("data")).Instance();
    EXPECT_EQ(w.data, "mediated+data (injected)");
    model->Show(&w);
    model->Hide(&w);
    // Gives the hiding time to finish, as the mediator is removed with the window and not by the
    // Hide call itself.
    StepFrames(2, 0.2);
    EXPECT_EQ(AlphaWindowMediator::removed, 1);
}

TEST_F(WindowFactoryTest, TheCloseButtonHidesItsOwnWindow) {
    Start();
    InputSystem input(engine);
    AlphaWindow& lower = Open<AlphaWindow>();
    AlphaWindow& top = Open<AlphaWindow>();
    // Both windows come from one template, so their buttons share a spot on the screen; the button
    // has to find its own window through its parents.
    CloseWindowButton* button = top.Object().GetComponentInChildren<CloseWindowButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ParentWindow(), &top);
    EXPECT_NE(context->mediationBinder().GetMediator(*button), nullptr);
    StepFrames(3, 0.01);
    Step(0.31);  // settled in the middle
    // The button's centre: 150 right of and above the screen's centre, a tenth of a pixel a unit.
    const FPoint buttonPixel{(540 + 150) * 0.1f, (1920 - 960 - 150) * 0.1f};
    // The pixel is {69, 81}: 690 units across and 810 down, because screen y counts from the top.
    input.PointerDown(0, buttonPixel);
    input.PointerUp(0, buttonPixel);
    Step(0.01);
    EXPECT_EQ(model->Windows(), (std::vector<Window*>{&lower}));
}

}  // namespace
}  // namespace vora::testing
