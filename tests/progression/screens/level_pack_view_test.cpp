#include "progression/screens/level_pack_view.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scroll_view.hpp"
#include "progression/screens/level_button.hpp"
#include "progression/screens/level_button_stars.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "screens_fixture.hpp"

namespace vora {
namespace {

using testing::ScreensTest;

class LevelPackViewTest : public ScreensTest {
protected:
    /// Opens a pack and steps until its list is filled.
    void Open(int pack) {
        Get<ShowLevelPackSignal>().Dispatch(pack);
        // Bounded at 400 steps of 0.02, 8 seconds in all, so a list that never finishes filling
        // fails the assertion below and does not hang the test.
        for (int i = 0; i < 400 && screen.levelList->IsFilling(); ++i) Step(0.02);
        ASSERT_FALSE(screen.levelList->IsFilling());
    }
    LevelButton& Button(int level) { return *screen.levelList->levelButtons.at(level); }
};

/// The pattern name of `collected` stars out of `total` slots.
std::string Pattern(int collected, int total) {
    // Builds the expected name on its own, one digit per slot with collected stars first: 2 of 3
    // gives "variant110". Pairs that make no sense, such as 4 of 3, give "empty".
    if (total < 1 || total > 3 || collected < 0 || collected > total) return "empty";
    return "variant" + std::string(collected, '1') + std::string(total - collected, '0');
}

TEST_F(LevelPackViewTest, ListShowsLockedUnlockedAndCompletedLevelsWithTheirStars) {
    // Levels 0 to 2 done with 3, 1 and 0 stars (capped by what each level awards).
    const int collected[] = {3, 1, 0};
    for (int l = 0; l < 3; ++l)
        model->SetLevelCompleted(0, l, std::min(collected[l], config.GetLevel(0, l)->stars));
    Build();
    Open(0);

    const int levels = config.NumLevels(0);
    ASSERT_EQ(static_cast<int>(screen.levelList->levelButtons.size()), levels);
    for (int l = 0; l < levels; ++l) {
        SCOPED_TRACE(l);
        LevelButton& button = Button(l);
        const int total = config.GetLevel(0, l)->stars;
        EXPECT_EQ(button.levelID, l);
        EXPECT_EQ(button.Unlocked(), l <= 3);
        EXPECT_EQ(button.lockGO->ActiveSelf(), l > 3);
        // Won levels carry their tick whatever their stars; the next level's face is lit.
        EXPECT_EQ(button.Won(), l < 3);
        EXPECT_EQ(button.wonGO->ActiveSelf(), l < 3);
        if (l <= 3) {
            EXPECT_EQ(button.face->color, l == 3 ? button.nextFaceColor : button.faceColor);
        }
        EXPECT_EQ(button.stars->Pattern(), Pattern(model->NumCollectedStars(0, l), total));
    }
    // The gift follows an unfinished pack's last level; scrolling is back on.
    EXPECT_TRUE(screen.levelList->gift->ActiveSelf());
    EXPECT_TRUE(screen.levelList->scrollRect->Enabled());
}

// A list that fits keeps the plain cell; a longer one spreads its rows so the viewport ends half
// way through a row, the rows never closer than the least spread.
TEST(LevelPackRows, ALongListEndsItsViewportHalfWayThroughARow) {
    struct Case {
        float viewport;
        int rows;
        float pitch;
    };
    const float cell = LevelPackView::kCellSize;
    const Case cases[] = {
        {1010, 5, cell},         // five rows fit
        {1010, 7, 1010 / 5.5f},  // five whole rows and half the sixth
        {960, 7, 960 / 4.5f},    // 174.5 would be too close: four and a half rows
        {300, 7, 300 / 1.5f},    // one whole row and half the next
        {100, 7, 100 / 1.5f},    // shorter than a row: the least spread does not apply
        {0, 7, cell},            // not laid out yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewport);
        EXPECT_NEAR(LevelPackView::RowPitch(c.viewport, c.rows), c.pitch, 1e-3);
    }
}

TEST_F(LevelPackViewTest, PatternsCoverEverySlotCount) {
    LevelButtonStars stars;  // only its own state: no image
    struct Case {
        int collected, total;
        const char* pattern;
    };
    for (const Case c : {Case{0, 3, "variant000"}, Case{2, 3, "variant110"}, Case{3, 3, "variant111"},
                         Case{1, 2, "variant10"}, Case{0, 1, "variant0"}, Case{1, 1, "variant1"},
                         Case{0, 0, "empty"}, Case{4, 3, "empty"}}) {
        // One object takes all the cases in turn, so a call must fully replace the pattern left by
        // the call before.
        stars.SetStars(c.collected, c.total);
        EXPECT_EQ(stars.Pattern(), c.pattern) << c.collected << "/" << c.total;
    }
}

TEST_F(LevelPackViewTest, TappingAnUnlockedLevelPlaysItAndClosesTheList) {
    // Opens level 1 and leaves level 2 locked, which gives the test one button of each kind.
    model->SetLevelCompleted(0, 0, 1);
    Build();
    Open(0);
    int hidden = 0;
    Connection listen = Get<HideLevelPackSignal>().AddListener([&] { ++hidden; });

    Button(2).OnClick.Dispatch();  // locked: nothing at all
    EXPECT_TRUE(navigation.calls.empty());

    Button(1).OnClick.Dispatch();
    // The whole list is compared, so the placement request has to come before the play call.
    EXPECT_EQ(navigation.calls, (std::vector<std::string>{"placement", "play (0, 1)"}));
    // The rest of the tap is delayed: after 0.06 the gameplay tab has been asked for but the list
    // is not yet told to hide. That signal has come once by 0.31.
    Step(0.06);
    EXPECT_EQ(navigation.calls.back(), "gameplay tab");
    EXPECT_EQ(hidden, 0);
    Step(0.25);
    EXPECT_EQ(hidden, 1);
    // Ten more steps give the closing list time to finish and switch its object off.
    StepFrames(10, 0.1);
    EXPECT_FALSE(screen.levelList->Object().ActiveSelf());
    // Closing gave the buttons back to their pool.
    EXPECT_TRUE(screen.levelList->levelButtons.empty());
}

TEST_F(LevelPackViewTest, OpeningAnotherPackReplacesTheListAndReusesButtons) {
    model->UnlockPack(1);
    Build();
    Open(0);
    // Kept to compare addresses: finding it among pack 1's buttons proves that it was reused.
    LevelButton* first = &Button(0);
    Open(1);
    EXPECT_EQ(static_cast<int>(screen.levelList->levelButtons.size()), config.NumLevels(1));
    EXPECT_EQ(Button(0).packID, 1);
    bool reused = false;
    for (LevelButton* button : screen.levelList->levelButtons) reused |= button == first;
    EXPECT_TRUE(reused);

    // Another tab takes the list down at once.
    Get<LevelPackScreenEvents>().TabShown.Dispatch(false);
    EXPECT_FALSE(screen.levelList->Object().ActiveSelf());
}

TEST_F(LevelPackViewTest, LoadedLevelIsMarkedAndRefreshedOnLoad) {
    Build();
    Open(0);
    EXPECT_FALSE(Button(0).activeGO->ActiveSelf());
    // The driver must know the loaded level before the event goes out. The mark is then expected
    // at once, without a step.
    navigation.loaded = Tuple<int, int>(0, 0);
    Get<LevelPackScreenEvents>().LevelLoaded.Dispatch();
    EXPECT_TRUE(Button(0).activeGO->ActiveSelf());
    // Done while the list is open: button 1 has to unlock without the pack being opened again.
    model->SetLevelCompleted(0, 0, 2);
    EXPECT_TRUE(Button(1).Unlocked());
}

}  // namespace
}  // namespace vora
