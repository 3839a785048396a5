/*
 * Drives tab switches through the model, and once through the show signal, then reads the strip's
 * position, the active flags of the screens and the ordered list of announcements. Tests that
 * touch the scene call Start first, because the model and the screens don't exist before it. A
 * switch announces "showing" inside the call and "shown" only once the strip has arrived, so the
 * clock has to be stepped between the two checks.
 */
#include "ui/tabs/tab_model.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tabs_fixture.hpp"
#include "ui/tabs/screen_container.hpp"
#include "ui/tabs/show_tab_command.hpp"
#include "ui/tabs/tab_container.hpp"
#include "ui/tabs/tab_view.hpp"

namespace vora::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TabsTest, FirstShowWithoutAnimationJumpsAndAnnouncesShowingThenShown) {
    Start();
    ASSERT_TRUE(model->ShowTab(TabType::Gameplay, false));
    EXPECT_EQ(model->CurrentTab(), TabType::Gameplay);
    EXPECT_EQ(events, Strings{"showing Gameplay"});
    Step(0.02);
    // Neighbouring tabs lie 1080 units apart on the strip, so Gameplay, one place after LevelPacks
    // at 0, rests at -1080.
    EXPECT_FLOAT_EQ(StripX(), -1080.0f);
    EXPECT_EQ(events, (Strings{"showing Gameplay", "shown Gameplay"}));
    for (TabType tab : kAllTabs)
        EXPECT_EQ(screens.container->GetTab(tab)->IsActivated(), tab == TabType::Gameplay)
            << TabTypeName(tab);
}

// LevelPacks already counts as the current tab before anything is shown, yet the first request for
// it must be accepted; only a repeat is refused.
TEST_F(TabsTest, FirstShowOfTheStartingTabStillMovesTheStrip) {
    Start();
    EXPECT_TRUE(model->ShowTab(TabType::LevelPacks, false));
    Step(0.02);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(events, (Strings{"showing LevelPacks", "shown LevelPacks"}));
    // Now the current tab is refused and nothing is announced.
    EXPECT_FALSE(model->ShowTab(TabType::LevelPacks));
    Step(0.5);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TabsTest, AnimatedSlideTakesLongerForFartherTabsAndKeepsBothScreensOnUntilItEnds) {
    Start();
    model->ShowTab(TabType::LevelPacks, false);
    Step(0.02);
    events.clear();

    ASSERT_TRUE(model->ShowTab(TabType::Skins));
    EXPECT_EQ(events, Strings{"showing Skins"});
    EXPECT_TRUE(screens.container->GetTab(TabType::Skins)->IsActivated());
    EXPECT_TRUE(screens.container->GetTab(TabType::LevelPacks)->IsActivated());
    Step(0.02);  // the tween starts on this update
    Step(0.2);
    EXPECT_LT(StripX(), -100.0f);
    EXPECT_NE(StripX(), -3240.0f);
    EXPECT_EQ(events.size(), 1u) << "0.4 s slide ended early";
    // 0.2 + 0.15 = 0.35 s of the 0.4 s slide across three tabs; the next 0.05 s completes it.
    Step(0.15);
    EXPECT_EQ(events.size(), 1u) << "0.4 s slide ended early";
    Step(0.05);
    EXPECT_FLOAT_EQ(StripX(), -3240.0f);
    EXPECT_EQ(events, (Strings{"showing Skins", "shown Skins"}));
    EXPECT_FALSE(screens.container->GetTab(TabType::LevelPacks)->IsActivated());
}

TEST_F(TabsTest, SlideDurationGrowsWithTheDistance) {
    EXPECT_FLOAT_EQ(ScreenContainer::SlideDuration(1), 0.3f);
    EXPECT_FLOAT_EQ(ScreenContainer::SlideDuration(3), 0.4f);
}

TEST_F(TabsTest, ANewRequestDuringASlideRedirectsTheStrip) {
    Start();
    model->ShowTab(TabType::LevelPacks, false);
    Step(0.02);
    events.clear();
    model->ShowTab(TabType::Skins);
    Step(0.02);
    Step(0.1);
    // Comes about 0.1 s into the slide to Skins. That slide is dropped, so "shown Skins" never
    // appears and its screen ends up inactive.
    model->ShowTab(TabType::Gameplay);
    StepFrames(10, 0.1);
    EXPECT_FLOAT_EQ(StripX(), -1080.0f);
    EXPECT_EQ(events, (Strings{"showing Skins", "showing Gameplay", "shown Gameplay"}));
    for (TabType tab : kAllTabs)
        EXPECT_EQ(screens.container->GetTab(tab)->IsActivated(), tab == TabType::Gameplay)
            << TabTypeName(tab);
}

TEST_F(TabsTest, ShowTabSignalRunsTheCommandWithTheSlide) {
    Start();
    model->ShowTab(TabType::LevelPacks, false);
    Step(0.02);
    context->injectionBinder().Get<ShowTabSignal>().Dispatch(TabType::Marketplace);
    EXPECT_EQ(model->CurrentTab(), TabType::Marketplace);
    Step(0.02);
    // The strip runs from 0 down to -2160, so a value above -2159 means it hasn't arrived yet.
    EXPECT_GT(StripX(), -2160.0f + 1.0f) << "the command's switch is animated";
    StepFrames(5, 0.1);
    EXPECT_FLOAT_EQ(StripX(), -2160.0f);
}

// A refused request must leave the current tab at its initial value.
TEST(TabModelWithoutScene, RefusesAndLogsWhenThereIsNoContainer) {
    ScopedLogCapture logs;
    TabModel model(nullptr);
    EXPECT_FALSE(model.ShowTab(TabType::Gameplay));
    EXPECT_EQ(model.CurrentTab(), TabType::LevelPacks);
    EXPECT_TRUE(logs.Contains("[Tabs] No TabContainer in the scene."));
}

}  // namespace
}  // namespace vora::testing
