/*
 * Opens the result window after wins with different star counts and checks what it shows, how long
 * it holds its buttons back and what a click sets off. Time is simulated, so a delay is measured
 * by stepping until a button group becomes active. Clicks go straight to a button's handler, and
 * their effects are read back from recorded events, analytics entries and a signal listener. The
 * spin offer is set before the window opens where a test depends on it.
 */
#include "economy/result/result_window.hpp"

#include <gtest/gtest.h>

#include "economy/result/level_spin_button.hpp"
#include "economy/result/result_continue_button.hpp"
#include "economy/result/result_restart_button.hpp"
#include "economy/spin/show_spin_window_signal.hpp"
#include "engine/scene/canvas_group.hpp"
#include "result_fixture.hpp"

namespace vora::testing {
namespace {

class ResultWindowTest : public ResultTest {
protected:
    /// Seconds, in steps of 0.05, until a button group of the window shows (-1 within 5 s).
    double ButtonDelay(ResultWindow& window) {
        // Polling yields the first multiple of 0.05 at which a group is active: buttons due 0.48 s
        // from now are seen at step 10 and give 0.5. The -1 after 100 steps matches no expected
        // delay, so a window that never shows buttons fails.
        for (int i = 1; i <= 100; ++i) {
            Step(0.05);
            if (window.continueVariant->ActiveSelf() || window.restartVariant->ActiveSelf()) return i * 0.05;
        }
        return -1;
    }
    template <class B>
    static B& ButtonIn(SceneObject& group) {
        // Searches below the given group only, since the continue button exists in both groups and
        // the test must press the one on show.
        B* button = group.GetComponentInChildren<B>();
        EXPECT_NE(button, nullptr);
        return *button;
    }
    static void Click(VoraButton& button) { button.OnPointerClick(PointerEventData{}); }
};

TEST_F(ResultWindowTest, FullStarsLeadOnAndMissingStarsOfferARestart) {
    struct Case {
        int stars;
        bool spinOffered;
        bool continueShown;
        bool wellDone;
        double delay;
    };
    const Case cases[] = {
        {3, false, true, true, 0.5},
        {3, true, true, true, 3.0},
        {2, false, false, false, 0.5},
        {0, true, false, false, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, spin " + (c.spinOffered ? "offered" : "not offered"));
        models.spinOffer.SetAvailable(c.spinOffered);
        ResultWindow* window = WinAndOpen(0, 0, c.stars);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->spinButton->Object().ActiveSelf(), c.spinOffered);
        EXPECT_EQ(window->wellDoneGO->ActiveSelf(), c.wellDone);
        EXPECT_EQ(window->doBetterGO->ActiveSelf(), !c.wellDone);
        EXPECT_FALSE(window->continueVariant->ActiveSelf());
        EXPECT_FALSE(window->restartVariant->ActiveSelf());
        // The window opened within the last step; its wait started when it was set up.
        EXPECT_NEAR(ButtonDelay(*window), c.delay, 0.051);
        // ButtonDelay stops as soon as either group shows, so both flags are checked to prove that
        // the other one stayed hidden.
        EXPECT_EQ(window->continueVariant->ActiveSelf(), c.continueShown);
        EXPECT_EQ(window->restartVariant->ActiveSelf(), !c.continueShown);
        windowModel->Hide(window);
        Step(0.01);
    }
}

TEST_F(ResultWindowTest, ContinueAndRestartDispatchTheirSignalAndCloseTheWindow) {
    struct Case {
        int stars;
        bool restart;
        std::string signal;
    };
    const Case cases[] = {
        {3, false, "continue"},  // the continue group
        {1, false, "continue"},  // the secondary continue of the restart group
        {1, true, "restart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal + " after " + std::to_string(c.stars) + " stars");
        // The list gathers events across cases; without clearing it the exact comparison below
        // would also see those of the case before.
        events.clear();
        ResultWindow* window = WinAndOpen(0, 0, c.stars);
        ASSERT_NE(window, nullptr);
        Advance(0.6);
        SceneObject& group = window->IsFullStars() ? *window->continueVariant : *window->restartVariant;
        if (c.restart)
            Click(ButtonIn<ResultRestartButton>(group));
        else
            Click(ButtonIn<ResultContinueButton>(group));
        EXPECT_EQ(events, (std::vector<std::string>{"ad 0", c.signal})) << "the Level placement first";
        // Checked before the next step, so the window has to close within the click itself.
        EXPECT_EQ(OpenResultWindows(), 0);
        Step(0.01);
    }
}

TEST_F(ResultWindowTest, TheSpinButtonOpensTheSpinWindowOnceAndThenGoes) {
    models.spinOffer.SetAvailable(true);
    std::vector<bool> spins;
    listeners += context->injectionBinder().Get<ShowSpinWindowSignal>().AddListener(
        [&spins](bool daily) { spins.push_back(daily); });
    ResultWindow* window = WinAndOpen(0, 0, 3);
    ASSERT_NE(window, nullptr);
    LevelSpinButton& spin = *window->spinButton;
    EXPECT_FALSE(spin.adIcon->ActiveSelf()) << "the level spin is free";
    Click(spin);
    // No step runs between the clicks and no raycast is involved, so the second must be ignored by
    // the click handling itself.
    Click(spin);
    // One entry proves a single dispatch; its false is the `daily` argument, which marks this as
    // the level spin.
    EXPECT_EQ(spins, (std::vector<bool>{false}));
    EXPECT_EQ(std::count(models.analytics.events.begin(), models.analytics.events.end(),
                         "LevelSpinClick isFree=true"),
              1);
    const CanvasGroup* group = spin.Object().GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
}

}  // namespace
}  // namespace vora::testing
