/*
 * Builds the main screens in a headless scene, then measures where bars, toggles and contents lie,
 * what is active and which object receives a tap. Conditions such as the safe area or the tutorial
 * flag are set before Start, because it builds the screens and starts the context. Tabs then
 * change through the model, and frames are stepped before positions or taps are checked.
 * Rectangles are compared in canvas units with y running up, while the safe area is given in
 * pixels from the top left.
 */
#include "ui/tabs/main_screens.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/pointer_events.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "tabs_fixture.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/tabs/bottom_bar.hpp"
#include "ui/tabs/currency_view.hpp"
#include "ui/tabs/tab_container.hpp"
#include "ui/tabs/tab_toggle.hpp"
#include "ui/tabs/tab_view.hpp"
#include "ui/tabs/top_bar.hpp"

namespace vora::testing {
namespace {

struct ScreenCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only
    // characters GoogleTest accepts there.
    const char* name;
    int width;
    int height;
    std::optional<Rect> safe;  // screen pixels, origin top left
};

// TabsTest is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class MainScreensLayoutTest : public TabsTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    /// The safe area in canvas units.
    Rect2D SafeCanvasRect() const {
        const Rect safe = ScreenSafeArea::Get(const_cast<Engine&>(engine).GetScreen());
        // Pixel y grows downwards and canvas y upwards, so the low corner comes from the area's
        // bottom edge. For the Notched case that is pixel row 96 + 2184 = 2280, and the high
        // corner is row 96.
        const Vec2 low =
            canvas->ScreenToCanvas(static_cast<float>(safe.x), static_cast<float>(safe.y + safe.h));
        const Vec2 high =
            canvas->ScreenToCanvas(static_cast<float>(safe.x + safe.w), static_cast<float>(safe.y));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// Width and height in points of the screen.
    Vec2 Points(const Rect2D& rect) const {
        // Start sets the DPI to width * 160 / 360, so this ratio is width / 360: 1.5 at 540 pixels
        // and 3 at 1080. A 44 point target therefore needs 66 or 132 pixels.
        const float pixelsPerPoint = const_cast<Engine&>(engine).GetScreen().Dpi() / 160.0f;
        return {rect.width * canvas->ScaleFactor() / pixelsPerPoint,
                rect.height * canvas->ScaleFactor() / pixelsPerPoint};
    }
    static bool Inside(const Rect2D& outer, const Rect2D& inner) {
        // Half a canvas unit absorbs rounding in the conversions between pixels and canvas units.
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.XMax() <= outer.XMax() + kSlack && inner.YMax() <= outer.YMax() + kSlack;
    }
};

TEST_P(MainScreensLayoutTest, BarsStayInsideTheSafeAreaAndTouchTargetsAreLargeEnough) {
    const ScreenCase& c = GetParam();
    // Set before Start so the screens are built with it in place. The fixture's destructor resets
    // it, so no case passes its area on to the next test.
    ScreenSafeArea::Set(c.safe);
    Start(c.width, c.height);
    model->ShowTab(TabType::LevelPacks, false);
    StepFrames(6, 0.1);
    const Rect2D safe = SafeCanvasRect();

    std::vector<std::pair<std::string, const Component*>> touchables;
    for (TabToggle* toggle : screens.toggles) touchables.emplace_back(toggle->Object().Name(), toggle);
    touchables.emplace_back("Currency", screens.currency);
    for (const auto& [name, component] : touchables) {
        SCOPED_TRACE(name);
        const Rect2D rect = component->Object().GetComponent<RectTransform>()->GetWorldRect();
        EXPECT_TRUE(Inside(safe, rect));
        const Vec2 points = Points(rect);
        EXPECT_GE(points.x, 44.0f);
        EXPECT_GE(points.y, 44.0f);
    }
    // The two bars have different types, and a braced list in a range-for needs one element type,
    // hence the casts.
    for (const Component* bar :
         {static_cast<const Component*>(screens.bottomBar), static_cast<const Component*>(screens.topBar)}) {
        SCOPED_TRACE(bar->Object().Name());
        EXPECT_TRUE(Inside(safe, bar->Object().GetComponent<RectTransform>()->GetWorldRect()));
    }
    // Each tab's content fills the safe area between the bars of the shown screen.
    const Rect2D packs = screens.Content(TabType::LevelPacks).GetComponent<RectTransform>()->GetWorldRect();
    EXPECT_TRUE(Inside(safe, packs));
    // The rectangle's y is its bottom edge, so the bottom bar's height is added here and the top
    // bar's is subtracted from the upper edge below.
    EXPECT_NEAR(packs.y, safe.y + BottomBar::kMenuHeight, 0.5f);
    EXPECT_NEAR(packs.YMax(), safe.YMax() - kTopBarHeight, 0.5f);
}

// Notched is the only case with an explicit area: it leaves 96 pixels free at the top and 2340 -
// 2280 = 60 at the bottom.
INSTANTIATE_TEST_SUITE_P(Screens, MainScreensLayoutTest,
                         ::testing::Values(ScreenCase{"Small", 540, 960, std::nullopt},
                                           ScreenCase{"Full", 1080, 1920, std::nullopt},
                                           ScreenCase{"Notched", 1080, 2340, Rect{0, 96, 1080, 2184}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabsTest, EveryTabHasItsOwnScreenAndContentObject) {
    Start();
    for (TabType tab : kAllTabs) {
        SCOPED_TRACE(TabTypeName(tab));
        TabView* view = screens.container->GetTab(tab);
        // An assert rather than an expect, because the lines below dereference the view.
        ASSERT_NE(view, nullptr);
        // The container's lookup and the built array must agree, with the tab's enum value as the
        // index in both.
        EXPECT_EQ(view, screens.tabs[static_cast<std::size_t>(tab)]);
        EXPECT_EQ(view->Index(), static_cast<int>(tab));
        EXPECT_EQ(&view->Content(), &screens.Content(tab));
        EXPECT_NE(&view->Content(), &view->Object());
    }
    // The features fill the menus' contents; the bars leave them empty.
    EXPECT_TRUE(screens.Content(TabType::Marketplace).Children().empty());
    EXPECT_TRUE(screens.Content(TabType::LevelPacks).Children().empty());
}

// While the first-time tutorial runs the bottom bar sits out of view and the gameplay tab's
// counter is hidden; the tutorial's end brings both back.
TEST_F(TabsTest, TheTutorialKeepsTheBottomBarAndTheGameplayCounterAway) {
    // Raised before Start, so the context starts with the tutorial already running.
    ftue.running = true;
    Start();
    model->ShowTab(TabType::Gameplay, false);
    Step(0.5);
    const RectTransform* bar = screens.bottomBar->Object().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, BottomBar::kHiddenY);
    EXPECT_FALSE(screens.gameplayCurrency->Object().ActiveSelf());
    EXPECT_TRUE(screens.currency->Object().ActiveSelf()) << "the top bar's counter is not the tab's";

    ftue.running = false;
    // The flag is cleared before the dispatch, so whoever asks IsFTUE in response gets the new
    // state.
    context->injectionBinder().Get<FTUERefreshSignal>().Dispatch(false);
    Step(0.5);
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(screens.gameplayCurrency->Object().ActiveSelf());
}

/// Counts the clicks it receives.
class ClickCounter : public Behaviour, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Every screen is a canvas of its own on the strip: what a tab puts in its content must take
// touches once the tab is shown, and none while another tab is.
TEST_F(TabsTest, WhatATabShowsTakesTouchesOnlyWhileItIsShown) {
    Start();
    std::vector<ClickCounter*> buttons;
    for (TabType tab : kAllTabs) {
        SceneObject& object = AddFixed(screens.Content(tab), "Button." + std::string(TabTypeName(tab)),
                                       {0.5f, 0.5f}, {}, {300, 300})
                                  .Object();
        AddPanel(object, Color::White(), true);
        // Filled in the order of kAllTabs but indexed by enum value below, so the two orders must
        // match.
        buttons.push_back(&object.AddComponent<ClickCounter>());
    }
    for (TabType shown : {TabType::LevelPacks, TabType::Gameplay, TabType::Skins}) {
        SCOPED_TRACE(TabTypeName(shown));
        model->ShowTab(shown, false);
        // Thirty frames of 0.05 s give the change of tab 1.5 s before the tap.
        StepFrames(30, 0.05);
        // Counts carry over from round to round, so each round compares with its own start. In the
        // second round the LevelPacks button goes from 1 to 1, a difference of 0, while Gameplay
        // goes from 0 to 1.
        std::vector<int> before;
        for (auto* button : buttons) before.push_back(button->clicks);
        // The tap is sent to the input system as a screen position, not to the button, so a button
        // of another tab that wrongly took it would show up in the counts.
        Tap(*buttons[static_cast<std::size_t>(shown)]->Object().GetComponent<RectTransform>());
        for (TabType tab : kAllTabs) {
            const auto i = static_cast<std::size_t>(tab);
            EXPECT_EQ(buttons[i]->clicks - before[i], tab == shown ? 1 : 0) << TabTypeName(tab);
        }
    }
}

}  // namespace
}  // namespace vora::testing
