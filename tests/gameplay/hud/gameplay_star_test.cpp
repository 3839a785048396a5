// The heads-up stars: lighting pops a star and swaps its picture after 0.15 s, putting it out is
// immediate and cancels a swap still waiting, a repeated count animates nothing, and a level shows
// only its own number of stars.
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/scene_fixture.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/views/view_tweens.hpp"
#include "gameplay/hud/gameplay_star.hpp"
#include "gameplay/hud/gameplay_stars_view.hpp"

namespace vora {
namespace {

constexpr Color kDim{100, 100, 100, 255};
constexpr Color kLit{240, 228, 66, 255};

class GameplayStarTest : public testing::SceneTest {
protected:
    GameplayStarTest() {
        // The tween engine advances only from this Update hook, with the loop's own scaled and
        // unscaled times, so pops and waiting swaps move on as a test steps the loop.
        hook_ = engine.Loop().AddHook(FramePhase::Update, [this] {
            const FrameTime& time = engine.Loop().Time();
            tweens.Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
        });
        SceneObject& row = Make("Stars");
        // The row stays inactive while it is built: each star gets its image and both colours, and
        // the view gets its three children, before SetActive(true) brings them to life.
        row.SetActive(false);
        for (std::size_t i = 0; i < stars.size(); ++i) {
            SceneObject& star = Make("Star" + std::to_string(i + 1), &row);
            star.AddComponent<RectTransform>();
            SceneObject& image = Make("Image", &star);
            image.AddComponent<RectTransform>();
            image.AddComponent<UiImage>().color = kDim;
            stars[i] = &star.AddComponent<GameplayStar>();
            stars[i]->inactiveColor = kDim;
            stars[i]->activeColor = kLit;
        }
        view = &row.AddComponent<GameplayStarsView>();
        row.SetActive(true);
    }
    // The destructor body runs before any member is destroyed, so the scene objects go while the
    // tween engine is still there.
    ~GameplayStarTest() override { engine.Scenes().DestroyAll(); }

    Color ColourOf(int star) const { return stars[static_cast<std::size_t>(star)]->Image()->color; }
    float ScaleOf(int star) const {
        // The pop scales the star object itself, while ColourOf reads the image on its child.
        return stars[static_cast<std::size_t>(star)]->Object().GetComponent<RectTransform>()->LocalScale().x;
    }

    TweenEngine tweens;
    // Declared after tweens because it refers to it; members are destroyed in reverse, so the
    // scope ends first.
    ViewTweens::Scope installed{tweens};
    std::array<GameplayStar*, 3> stars{};
    GameplayStarsView* view = nullptr;

private:
    Connection hook_;
};

TEST_F(GameplayStarTest, ALevelWithTwoStarsShowsTwoDimStarsAndHidesTheThird) {
    view->SetStars(0, 2);
    ASSERT_EQ(view->stars.size(), 3u) << "collected from the children in order";
    EXPECT_TRUE(stars[0]->Object().ActiveSelf());
    EXPECT_TRUE(stars[1]->Object().ActiveSelf());
    EXPECT_FALSE(stars[2]->Object().ActiveSelf());
    Step(0.5);
    EXPECT_EQ(ColourOf(0), kDim);
    EXPECT_EQ(ColourOf(1), kDim);
}

TEST_F(GameplayStarTest, ALitStarPopsAndTakesItsColourAfterTheFirstStep) {
    view->SetStars(0, 2);
    // The first count only sets the row up dark; going from 0 to 1 is what lights star 0.
    view->SetStars(1, 2);
    Step(0.1);
    EXPECT_EQ(ColourOf(0), kDim) << "the picture waits 0.15 s";
    EXPECT_GT(ScaleOf(0), 1.05f);
    // Now 0.2 s after lighting, past the 0.15 s wait.
    Step(0.1);
    EXPECT_EQ(ColourOf(0), kLit);
    Step(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
    EXPECT_EQ(ColourOf(1), kDim);
}

TEST_F(GameplayStarTest, ARepeatedCountAnimatesTheStarOnce) {
    view->SetStars(1, 2);
    // Long enough for the first pop and swap to finish, so a scale other than 1 after the repeat
    // could only come from a new pop.
    Step(0.5);
    view->SetStars(1, 2);
    Step(0.05);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f) << "no second pop";
    EXPECT_EQ(ColourOf(0), kLit);
}

TEST_F(GameplayStarTest, AStarPutOutWhileItsSwapWaitsStaysOut) {
    view->SetStars(1, 2);
    // At 0.05 s the swap is still waiting; the later 0.5 s step runs well past the moment it was
    // due.
    Step(0.05);
    view->SetStars(0, 2);
    EXPECT_EQ(ColourOf(0), kDim);
    Step(0.5);
    EXPECT_EQ(ColourOf(0), kDim) << "the waiting swap was cancelled";
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
    EXPECT_FALSE(stars[0]->isActive);
}

}  // namespace
}  // namespace vora
