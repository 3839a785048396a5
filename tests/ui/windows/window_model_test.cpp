/*
 * Checks the stack of open windows: its order, its signals, and how long a hidden window lives.
 * Show puts a window on top and raises "shown"; Hide takes it off and raises "hidden" at once,
 * while its object stays in the layer until its exit animation ends. After a change the fade
 * object is moved right below the new top. The recorded signals and the layer's child order are
 * compared as lists of names.
 */
#include "ui/windows/window_model.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "windows_fixture.hpp"

namespace vora::testing {
namespace {

using Names = std::vector<std::string>;

class WindowModelTest : public WindowsTest {
protected:
    void SetUp() override { Start(); }

    /// Opens a window of class T and names its object.
    template <class T>
    T& OpenNamed(const std::string& name) {
        WindowFactoryData<T> data = factory->CreateWindow<T>();
        // Renamed before Show, because the "shown" signal is recorded under the name the object
        // has at that moment.
        data.Instance()->Object().SetName(name);
        data.Show();
        return *data.Instance();
    }
};

TEST_F(WindowModelTest, InitLeavesAnEmptyStackAndATransparentLayer) {
    EXPECT_TRUE(model->Windows().empty());
    EXPECT_EQ(model->GetTop(), nullptr);
    EXPECT_EQ(model->WindowsParent()->Name(), "Windows");
    EXPECT_FALSE(FadeImage().Enabled());
    EXPECT_FALSE(FadeImage().raycastTarget);
}

TEST_F(WindowModelTest, StackKeepsShowOrderAndTheLayerSitsRightBelowTheTop) {
    Window& a = OpenNamed<AlphaWindow>("A");
    EXPECT_EQ(LayerOrder(), (Names{"Fade", "A"}));
    Window& b = OpenNamed<BetaWindow>("B");
    EXPECT_EQ(model->Windows(), (std::vector<Window*>{&a, &b}));
    EXPECT_EQ(model->GetTop(), &b);
    EXPECT_EQ(LayerOrder(), (Names{"A", "Fade", "B"}));

    model->HideTopWindow();
    EXPECT_EQ(model->GetTop(), &a);
    EXPECT_EQ(LayerOrder(), (Names{"Fade", "A", "B"})) << "the hidden window stays above while it leaves";
    // These 0.6 s outlast the exit, after which the object is gone from the layer as well.
    StepFrames(3, 0.2);
    EXPECT_EQ(LayerOrder(), (Names{"Fade", "A"}));

    model->HideTopWindow();
    model->HideTopWindow();  // nothing left: no signal, no error
    EXPECT_TRUE(model->Windows().empty());
    EXPECT_EQ(events, (Names{"shown A", "shown B", "hidden B", "hidden A"}));
}

TEST_F(WindowModelTest, LayerStaysBelowTheTopWhenAWindowUnderneathCloses) {
    Window& a = OpenNamed<AlphaWindow>("A");
    OpenNamed<BetaWindow>("B");
    Window& c = OpenNamed<BetaWindow>("C");
    // Removing the lowest object shifts the others down by one, and the fade object must still end
    // up between B and C.
    model->Hide(&a);
    StepFrames(3, 0.2);  // A is destroyed
    EXPECT_EQ(LayerOrder(), (Names{"B", "Fade", "C"}));
    EXPECT_EQ(model->GetTop(), &c);
}

TEST_F(WindowModelTest, HidingAWindowThatIsNotOpenDoesNothing) {
    OpenNamed<AlphaWindow>("A");
    // Created but never shown, so it lives in the layer without being on the stack.
    AlphaWindow* stray = factory->CreateWindow<AlphaWindow>().Instance();
    // Drops the "shown A" entry, so anything recorded from here on comes from the calls under
    // test.
    events.clear();
    model->Hide(stray);
    model->Hide(nullptr);
    model->Show(nullptr);
    StepFrames(3, 0.2);
    EXPECT_TRUE(events.empty());
    // Hide may destroy only windows that it took off the stack, so the stray one lives on.
    EXPECT_FALSE(stray->Object().IsDestroyed());
    EXPECT_EQ(model->Windows().size(), 1u);
}

TEST_F(WindowModelTest, HideOfAClassClosesItAndItsSubclassesAndRefreshesTheLayerOnce) {
    OpenNamed<AlphaWindow>("A");
    Window& b = OpenNamed<BetaWindow>("B");
    // D matches as a subclass of AlphaWindow. B stands between the two matches, so the removal has
    // to skip over it.
    OpenNamed<DerivedAlphaWindow>("D");
    int refreshes = 0;
    Connection counter = fade->OnShow.AddListener([&] { ++refreshes; });
    events.clear();

    model->Hide<AlphaWindow>();
    EXPECT_EQ(model->Windows(), (std::vector<Window*>{&b}));
    EXPECT_EQ(events, (Names{"hidden A", "hidden D"}));
    // Two windows closed but the layer was refreshed once, after both had gone.
    EXPECT_EQ(refreshes, 1);

    model->Hide<AlphaWindow>();
    EXPECT_EQ(refreshes, 2) << "the layer is refreshed even when nothing matched";
    EXPECT_EQ(model->Windows().size(), 1u);
}

TEST_F(WindowModelTest, HideAllClosesInStackOrderAndKeepsWindowsOpenedMeanwhile) {
    OpenNamed<AlphaWindow>("A");
    OpenNamed<BetaWindow>("B");
    Window* late = nullptr;
    Connection opener = hidden->AddListener([&](Window*) {
        // Opens a window in the middle of the closing run. The check keeps the second "hidden"
        // signal from opening another.
        if (!late) late = &OpenNamed<BetaWindow>("Late");
    });
    // The run covers the windows that were open when it began. Late joins the stack after A has
    // gone and before B goes, and is left alone.
    model->Hide();
    EXPECT_EQ(events, (Names{"shown A", "shown B", "hidden A", "shown Late", "hidden B"}));
    EXPECT_EQ(model->Windows(), (std::vector<Window*>{late}));
}

TEST_F(WindowModelTest, DelayedShowWaitsOnGameTimeWithTheWindowHidden) {
    AlphaWindow& w = Open<AlphaWindow>(2.0f);
    EXPECT_FALSE(w.Object().ActiveSelf());
    EXPECT_TRUE(model->Windows().empty());
    // The tenth step reaches the full 2 s. Until then there is no signal, no hook call and no
    // place on the stack.
    StepFrames(9, 0.2);  // 1.8 s
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(w.shownHooks, 0);
    Step(0.2);
    EXPECT_TRUE(w.Object().ActiveSelf());
    EXPECT_EQ(model->GetTop(), &w);
    EXPECT_EQ(events, (Names{"shown AlphaWindow"}));
    EXPECT_EQ(w.shownHooks, 1);
}

TEST_F(WindowModelTest, ShowMakesTheWindowTouchableAgain) {
    WindowFactoryData<AlphaWindow> data = factory->CreateWindow<AlphaWindow>();
    CanvasGroup& group = *data.Instance()->GetCanvasGroup();
    // Both flags are cleared by hand, so finding them set afterwards proves that Show did it.
    group.interactable = false;
    group.blocksRaycasts = false;
    data.Show();
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_EQ(data.Instance()->shownHooks, 1);
}

TEST_F(WindowModelTest, HiddenWindowsAreDestroyedAfterTheirAnimation) {
    AlphaWindow& slow = Open<AlphaWindow>();      // 0.3 s
    FadingWindow& fading = Open<FadingWindow>();  // 0.2 s
    StillWindow& still = Open<StillWindow>();     // at the end of the frame
    // The windows are destroyed during this test, so their references cannot be used to ask
    // whether they live. The weak pointers can: they expire with their window.
    std::weak_ptr<const void> slowAlive = slow.LifeWatch(), fadingAlive = fading.LifeWatch(),
                              stillAlive = still.LifeWatch();
    model->Hide();
    // The hook runs within Hide, not at the end of the animation.
    EXPECT_EQ(slow.hiddenHooks, 1);
    Step(0.15);
    // A window with an exit of 0 s goes first; at 0.15 s the 0.2 s fade still runs.
    EXPECT_TRUE(stillAlive.expired());
    EXPECT_FALSE(fadingAlive.expired());
    Step(0.1);  // 0.25 s
    EXPECT_TRUE(fadingAlive.expired());
    EXPECT_FALSE(slowAlive.expired());
    Step(0.1);  // 0.35 s
    EXPECT_TRUE(slowAlive.expired());
}

TEST_F(WindowModelTest, AWindowDestroyedBehindTheModelsBackLeavesTheStack) {
    Window& a = OpenNamed<AlphaWindow>("A");
    Window& b = OpenNamed<BetaWindow>("B");
    // Destroys B without telling the model, then lets a frame pass for the destruction to take
    // effect.
    engine.Scenes().Destroy(b.Object());
    Step();
    EXPECT_EQ(model->GetTop(), &a);
    // Must act on A; an entry left behind for B would have been taken as the top.
    model->HideTopWindow();
    EXPECT_TRUE(model->Windows().empty());
}

}  // namespace
}  // namespace vora::testing
