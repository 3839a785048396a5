/*
 * Checks how the bottom bar's toggles follow the current tab and how taps on them turn into tab
 * switches, a closed pack or a notice. Each test begins on LevelPacks with its tweens finished and
 * the event list empty. Looks are read only after enough frames for the tweens to end, while flags
 * and signals are read right after the call that changes them. Gameplay is tested apart, since it
 * also changes the bars.
 */
#include "ui/tabs/tab_toggle.hpp"

#include <gtest/gtest.h>

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "tabs_fixture.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/tab_active_bg.hpp"
#include "ui/tabs/top_bar.hpp"

namespace vora::testing {
namespace {

class TabToggleTest : public TabsTest {
protected:
    void SetUp() override {
        Start();
        model->ShowTab(TabType::LevelPacks, false);
        // Half a second of frames lets the opening tweens settle. The events are cleared
        // afterwards, so a test's list holds just what it caused itself.
        StepFrames(5, 0.1);
        events.clear();
    }
    // The enum's value is the index, so the toggles have to be stored in enum order.
    TabToggle& Toggle(TabType tab) { return *screens.toggles[static_cast<std::size_t>(tab)]; }
    RectTransform& RectOf(const Component& c) { return *c.Object().GetComponent<RectTransform>(); }
    float IconY(TabType tab) { return RectOf(*Toggle(tab).icon).AnchoredPosition().y; }
    float TitleScale(TabType tab) {
        return Toggle(tab).title->Object().GetComponent<Transform>()->LocalScale().x;
    }
};

TEST_F(TabToggleTest, OnlyTheCurrentTabsToggleIsLiftedAndColoured) {
    // LevelPacks comes last because it's current after SetUp; as the first entry its request would
    // be refused and nothing would be switched. Gameplay is left out, as its toggle is neither
    // lifted nor titled when active.
    for (TabType current : {TabType::Marketplace, TabType::Skins, TabType::LevelPacks}) {
        SCOPED_TRACE(TabTypeName(current));
        model->ShowTab(current);
        StepFrames(6, 0.1);
        for (TabType tab : kAllTabs) {
            const bool on = tab == current;
            EXPECT_EQ(Toggle(tab).isActive, on) << TabTypeName(tab);
            EXPECT_FLOAT_EQ(IconY(tab), on ? TabToggle::kActiveIconY : 0.0f) << TabTypeName(tab);
            EXPECT_FLOAT_EQ(TitleScale(tab), on ? 1.0f : 0.0f) << TabTypeName(tab);
            EXPECT_EQ(Toggle(tab).icon->color,
                      on ? palette.accentColor.ToColor() : palette.normalColor.ToColor());
        }
    }
}

TEST_F(TabToggleTest, GameplayTabMakesTheBarsCompactOnALaterFrame) {
    model->ShowTab(TabType::Gameplay);
    EXPECT_FALSE(Toggle(TabType::Skins).isGameplay) << "the mode lands on a later frame";
    StepFrames(6, 0.1);
    for (TabType tab : kAllTabs) EXPECT_TRUE(Toggle(tab).isGameplay) << TabTypeName(tab);
    TabToggle& play = Toggle(TabType::Gameplay);
    // Gameplay is the current tab here, yet its icon stays down and its title hidden, unlike the
    // other toggles when they are active.
    EXPECT_FLOAT_EQ(IconY(TabType::Gameplay), 0.0f);
    EXPECT_FLOAT_EQ(TitleScale(TabType::Gameplay), 0.0f);
    EXPECT_EQ(play.icon->color, Color::White());
    EXPECT_TRUE(play.activeBg->gameplayGO->ActiveSelf());
    EXPECT_FALSE(play.activeBg->menuGO->ActiveSelf());
    // An alpha of 179 out of 255 is about 70% white, which sets the other icons apart from the
    // opaque play icon.
    EXPECT_EQ(Toggle(TabType::Skins).icon->color, (Color{255, 255, 255, 179}));
    EXPECT_FLOAT_EQ(RectOf(*screens.bottomBar).SizeDelta().y, BottomBar::kGameplayHeight);
    EXPECT_EQ(screens.bottomBar->background->color, BottomBar::gameplayColor);
    EXPECT_FLOAT_EQ(RectOf(*screens.topBar).AnchoredPosition().y, TopBar::kHiddenY);

    // Leaving applies at once.
    model->ShowTab(TabType::LevelPacks);
    // Read before any step, so the flag has to be cleared inside ShowTab; only the bars' sizes and
    // positions need the frames that follow.
    EXPECT_FALSE(play.isGameplay);
    StepFrames(8, 0.1);
    EXPECT_FLOAT_EQ(RectOf(*screens.bottomBar).SizeDelta().y, BottomBar::kMenuHeight);
    EXPECT_FLOAT_EQ(RectOf(*screens.topBar).AnchoredPosition().y, 0.0f);
}

TEST_F(TabToggleTest, TappingAToggleSwitchesToItsTab) {
    Tap(RectOf(Toggle(TabType::Skins)));
    EXPECT_EQ(model->CurrentTab(), TabType::Skins);
    // Tap steps only 0.02 s, so the slide is still running and "shown Skins" can't be in the list
    // yet.
    EXPECT_EQ(events, std::vector<std::string>{"showing Skins"});
    EXPECT_EQ(feedback.played, (std::vector<std::string>{"click", "haptic"}));
}

TEST_F(TabToggleTest, TappingTheCurrentPacksToggleClosesTheOpenPack) {
    int hides = 0;
    records += context->injectionBinder().Get<HideLevelPackSignal>().AddListener([&] { ++hides; });
    Tap(RectOf(Toggle(TabType::LevelPacks)));
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(events.empty());
    // The first tap switches to Skins and the second hits the toggle of the tab that is now
    // current; neither may raise the hide signal.
    Tap(RectOf(Toggle(TabType::Skins)));
    Tap(RectOf(Toggle(TabType::Skins)));
    EXPECT_EQ(hides, 1) << "only the packs toggle closes a pack";
}

TEST_F(TabToggleTest, GameplayToggleWithoutAChosenLevelShowsTheNoticeInstead) {
    // The gate is asked at each tap, so flipping this flag changes the outcome without rebuilding
    // anything.
    gate.hasLevel = false;
    Tap(RectOf(Toggle(TabType::Gameplay)));
    EXPECT_EQ(gate.notices, 1);
    EXPECT_EQ(model->CurrentTab(), TabType::LevelPacks);
    gate.hasLevel = true;
    Tap(RectOf(Toggle(TabType::Gameplay)));
    EXPECT_EQ(model->CurrentTab(), TabType::Gameplay);
}

TEST_F(TabToggleTest, TopBarHidesWhileAPackIsOpen) {
    auto& show = context->injectionBinder().Get<ShowLevelPackSignal>();
    auto& hide = context->injectionBinder().Get<HideLevelPackSignal>();
    show.Dispatch(2);
    StepFrames(6, 0.1);
    EXPECT_FLOAT_EQ(RectOf(*screens.topBar).AnchoredPosition().y, TopBar::kHiddenY);
    hide.Dispatch();
    StepFrames(6, 0.1);
    EXPECT_FLOAT_EQ(RectOf(*screens.topBar).AnchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace vora::testing
