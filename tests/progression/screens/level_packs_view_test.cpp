/*
 * Checks the scrolling list of pack cards: what a card shows for its pack's progress, what a press
 * does and where the list scrolls to. Progress and the loaded level are set before Build(), and
 * cards are then looked up by pack index through LevelPackButton. Expected totals and colours are
 * taken from the loaded config, while the pack count of 9 is fixed here and has to change along
 * with the shipped file.
 */
#include "progression/screens/level_packs_view.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scroll_view.hpp"
#include "engine/scene/ui_image.hpp"
#include "progression/screens/level_pack_button.hpp"
#include "progression/screens/level_pack_button_factory.hpp"
#include "progression/screens/level_pack_info_view.hpp"
#include "progression/screens/level_pack_stars.hpp"
#include "progression/screens/level_pack_view.hpp"
#include "screens_fixture.hpp"

namespace vora {
namespace {

using testing::ScreensTest;

class LevelPacksViewTest : public ScreensTest {};

TEST_F(LevelPacksViewTest, OneCardPerShippedPackWithItsStarsAndLock) {
    ASSERT_EQ(config.NumPacks(), 9);
    // Levels 0 and 1 get 3 stars each and level 2 gets 1, which makes the 7 stars and 3 levels
    // expected of pack 0 below.
    Complete(0, 2, 3);
    model->SetLevelCompleted(0, 2, 1);
    Build();

    ASSERT_EQ(LevelPackButton::Buttons().size(), 9u);
    for (int pack = 0; pack < 9; ++pack) {
        LevelPackButton* card = LevelPackButton::FindButton(pack);
        ASSERT_NE(card, nullptr) << pack;
        LevelPackInfoView& info = *card->Info();
        const LevelPackData& data = *config.GetPack(pack);
        EXPECT_EQ(info.TotalLevels(), data.NumLevels()) << pack;
        EXPECT_EQ(info.TotalStars(), data.TotalStars()) << pack;
        EXPECT_EQ(info.Unlocked(), pack == 0) << pack;
        EXPECT_EQ(info.StarsCollected(), pack == 0 ? 7 : 0) << pack;
        EXPECT_EQ(info.LevelsCompleted(), pack == 0 ? 3 : 0) << pack;
        // Stars only show on an unlocked pack.
        EXPECT_EQ(info.stars->Object().ActiveSelf(), pack == 0) << pack;
        const Color colour = LevelPackButtonFactory::PackColorToColor(data.color);
        // An unlocked card has the plain pack colour; a locked one has a blend of the disabled
        // colour and the pack colour, weighted by kLockedTint.
        EXPECT_EQ(info.background->color,
                  pack == 0 ? colour : BlendColor(info.disabledColor, colour, LevelPackInfoView::kLockedTint))
            << pack;
        // A medal needs a finished pack: pack 0 is only partly done and the others are untouched.
        EXPECT_EQ(info.medal->CurrentType(), LevelPackMedalType::None) << pack;
    }
    // Cards stack from pack 0 at the bottom to the last pack at the top.
    EXPECT_LT(LevelPackButton::FindButton(0)->Object().GetComponent<Transform>()->WorldPosition().y,
              LevelPackButton::FindButton(8)->Object().GetComponent<Transform>()->WorldPosition().y);
}

TEST_F(LevelPacksViewTest, FinishedPackEarnsGoldWithEveryStarAndSilverWithout) {
    // Pack 1 with every star, pack 2 with its first level one star short.
    for (int pack : {1, 2})
        for (int l = 0; l < config.NumLevels(pack); ++l) {
            // Uses what the level itself awards, so the test holds whatever star counts the pack
            // file gives.
            const int stars = config.GetLevel(pack, l)->stars;
            model->SetLevelCompleted(pack, l, pack == 2 && l == 0 ? stars - 1 : stars);
        }
    // With an award of 0, "one star short" would have been -1 and the silver case would mean
    // nothing.
    ASSERT_GT(config.GetLevel(2, 0)->stars, 0);
    Build();
    LevelPackInfoView& gold = *LevelPackButton::FindButton(1)->Info();
    LevelPackInfoView& silver = *LevelPackButton::FindButton(2)->Info();
    EXPECT_EQ(gold.medal->CurrentType(), LevelPackMedalType::Gold);
    EXPECT_EQ(silver.medal->CurrentType(), LevelPackMedalType::Silver);
    // The gift stands for a reward still ahead: gone from a finished pack, present on pack 0,
    // where nothing is done.
    EXPECT_FALSE(gold.gift->ActiveSelf());
    EXPECT_TRUE(LevelPackButton::FindButton(0)->Info()->gift->ActiveSelf());
}

TEST_F(LevelPacksViewTest, PressOpensAnUnlockedPackAndOffersALockedOne) {
    Build();
    int shown = -1;
    Connection listen = Get<ShowLevelPackSignal>().AddListener([&](int pack) { shown = pack; });

    LevelPackButton::FindButton(0)->OnClick.Dispatch();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(screen.levelList->IsShown());
    EXPECT_TRUE(navigation.calls.empty());

    // Reset so that a signal sent by the second press would show up. A locked pack goes to the
    // navigation driver and the list signal stays silent.
    shown = -1;
    LevelPackButton::FindButton(3)->OnClick.Dispatch();
    EXPECT_EQ(shown, -1);
    EXPECT_EQ(navigation.calls, (std::vector<std::string>{"locked 3"}));
}

TEST_F(LevelPacksViewTest, ListScrollsToThePackOfTheLoadedLevel) {
    // Set before Build() so that the first scroll already has a level to aim at.
    navigation.loaded = Tuple<int, int>(3, 4);
    Build();
    StepFrames(8);
    ScrollView& scroll = *screen.packList->scrollRect;
    ASSERT_GT(scroll.ScrollRange(), 0.0f);
    // With 9 packs the position is pack / 7, so pack 3 lands at about 0.43 and pack 7 reaches the
    // end at 1.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 3.0f / 7.0f, 0.01f);

    // Showing the tab again follows a newly loaded level.
    navigation.loaded = Tuple<int, int>(7, 0);
    Get<LevelPackScreenEvents>().TabShown.Dispatch(true);
    StepFrames(8);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 0.01f);
}

// The samples fit pack / (count - 2), clear of the ends. That divisor is 0 for two packs and -1
// for a single one, and both cases have to give 0.
TEST(LevelPacksScrollPositionTest, SpreadsPacksOverTheRangeAndNeverDividesByZero) {
    EXPECT_FLOAT_EQ(LevelPacksMediator::ScrollPositionOf(0, 9), 0.0f);
    EXPECT_FLOAT_EQ(LevelPacksMediator::ScrollPositionOf(7, 9), 1.0f);
    EXPECT_FLOAT_EQ(LevelPacksMediator::ScrollPositionOf(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(LevelPacksMediator::ScrollPositionOf(1, 1), 0.0f);
}

}  // namespace
}  // namespace vora
