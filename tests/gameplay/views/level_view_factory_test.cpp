/*
 * Checks how a level is fitted to the screen, how touches reach it and how the background pattern
 * lines up with it. Placement is first tested as plain arithmetic on a built level and a safe
 * area, then through a loaded view whose tile corners are projected back to pixels. A press sent
 * through the input system must come out of the level view as a tile id. The background test needs
 * no level and sets up its own engine and camera for each case.
 */
#include "gameplay/views/level_view_factory.hpp"

#include <gtest/gtest.h>

#include "engine/scene/input_system.hpp"
#include "gameplay/views/gameplay_background.hpp"
#include "views_fixture.hpp"

namespace vora {
namespace {

using testing::N;
using testing::S;

/// A w x h level filled with straight tiles (and one source), enough to give the content its size.
testing::LevelBuilder Filled(int w, int h) {
    testing::LevelBuilder b(w, h);
    b.Tile(TileType::Source, {0, 0}, {{1, {N}}});
    // Cells are added column by column and the source already fills (0, 0), so ids follow x * h +
    // y: in a 3 x 3 level, tile 5 is at (1, 2).
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (x || y) b.Tile(TileType::Standard, {x, y}, {{0, {N, S}}});
    return b;
}

class LevelViewFactoryTest : public testing::GameplayViewsTest {};

// The camera shows 10.8 x 19.2 units on the 108 x 192 pixel screen.
TEST_F(LevelViewFactoryTest, LevelsShrinkToFitTheSafeAreaAndSitOnItsCentre) {
    struct Case {
        const char* name;
        int w, h;
        Rect safe;
        float scale;
        Vec2 position;
    };
    // Ten pixels make one unit, and the scale is the smaller of the two ratios, capped at 1. For 6
    // x 12 in the lower half, 10.8 / 6 = 1.8 and 9.6 / 12 = 0.8, so 0.8. That area's centre is 48
    // pixels below the screen's, and as screen y runs down but world y runs up, the position is
    // -4.8.
    const Case cases[] = {
        {"fits", 3, 5, {0, 0, 108, 192}, 1.0f, {0, 0}},
        {"too wide", 12, 5, {0, 0, 108, 192}, 0.9f, {0, 0}},
        {"too tall", 6, 30, {0, 0, 108, 192}, 0.64f, {0, 0}},
        {"lower half, height limits", 6, 12, {0, 96, 108, 96}, 0.8f, {0, -4.8f}},
        {"narrow right strip, width limits", 8, 4, {54, 0, 54, 192}, 0.675f, {2.7f, 0}},
    };
    MakeScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = Filled(c.w, c.h).Build();
        const LevelPlacement placement = LevelViewFactory::Place(*level, *camera, c.safe);
        EXPECT_NEAR(placement.scale, c.scale, 1e-4);
        EXPECT_NEAR(placement.position.x, c.position.x, 1e-4);
        EXPECT_NEAR(placement.position.y, c.position.y, 1e-4);
    }
}

TEST_F(LevelViewFactoryTest, EveryTileOfAShrunkLevelLiesInsideTheSafeArea) {
    // The area is 8 x 10 units, so nine columns force a scale of about 0.89 and width is the
    // limit.
    host.safeArea = {10, 40, 80, 100};
    LevelView& view = Load(Filled(9, 7));
    EXPECT_LT(view.transform->LocalScale().x, 1.0f);
    for (const auto& [id, tile] : view.tiles) {
        // Cell corners in world space, then in screen pixels.
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 1}}) {
            const FPoint p = camera->WorldToScreenPoint(tile->transform->TransformPoint(corner));
            EXPECT_GE(p.x, 10 - 1e-3);
            EXPECT_LE(p.x, 90 + 1e-3);
            EXPECT_GE(p.y, 40 - 1e-3);
            EXPECT_LE(p.y, 140 + 1e-3);
        }
    }
}

TEST_F(LevelViewFactoryTest, PointerDownOnATileReachesTheLevelViewWithItsId) {
    LevelView& view = Load(Filled(3, 3));
    std::vector<int> touched;
    Connection sub = view.TileViewInputOccured.AddListener([&](int id) { touched.push_back(id); });
    TileView& target = *view.tiles.at(5);
    const FPoint centre = camera->WorldToScreenPoint(target.transform->TransformPoint({0.5f, 0.5f}));
    // Press and release on the same pixel must report the id once, not once for each.
    input.PointerDown(0, centre);
    input.PointerUp(0, centre);
    Step(1.0 / 60.0);
    EXPECT_EQ(touched, std::vector<int>{5});
}

TEST(GameplayBackgroundTest, PatternRepeatsOncePerScaledCellAndAlignsWithTheGrid) {
    struct Case {
        int mapWidth;
        float scale;
        Vec2 offset;
        float tilingX;
        float offsetX;
    };
    // A view 10.5 units wide (orthographic size 9.333.., aspect 0.5625).
    const Case cases[] = {
        {7, 1.0f, {0, 0}, 10.5f, -0.75f},  // 10 + 7 odd: half a repeat more
        {6, 1.0f, {0, 0}, 10.5f, -0.25f},
        {6, 1.0f, {0.5f, 0}, 10.5f, -0.75f},
        {6, 0.5f, {0, 0}, 21.0f, -0.5f},  // 21 + 6 odd, no fraction
    };
    for (const Case& c : cases) {
        ManualClock clock;
        Engine engine(clock);
        engine.GetScreen().SetSize(108, 192);
        SceneObject& cam = engine.Scenes().CreateObject("Camera");
        cam.AddComponent<Transform>();
        Camera& camera = cam.AddComponent<Camera>();
        // Orthographic size is half the view's height: 10.5 / 0.5625 is the height.
        camera.orthographicSize = 10.5f / 0.5625f / 2.0f;
        SceneObject& object = engine.Scenes().CreateObject("Background");
        object.AddComponent<Transform>();
        auto& background = object.AddComponent<GameplayBackground>();
        background.gameplayCamera = &camera;
        background.Configure(c.mapWidth, 5, c.scale, c.offset, "", {});
        EXPECT_NEAR(background.material.patternScale.x, c.tilingX, 1e-4);
        EXPECT_NEAR(background.material.patternOffset.x, c.offsetX, 1e-4);
        EXPECT_NEAR(object.GetComponent<Transform>()->LocalScale().x, 10.5f, 1e-4);
    }
}

}  // namespace
}  // namespace vora
