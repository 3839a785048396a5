/*
 * Checks how positions, rotations and scales combine down a chain of scene objects, and how the
 * underlying affine maps are inverted. World values are worked out from the whole parent chain, so
 * the first test changes the root last and reads a descendant again.
 */
#include "engine/scene/transform.hpp"

#include <gtest/gtest.h>

#include "engine/runtime/runtime_fixture.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {
namespace {

using TransformTest = testing::RuntimeTest;

// Compares with a tolerance, as the sine and cosine of a quarter turn are not exact in floats.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(TransformTest, NestedTransformsComposeTranslationRotationAndScale) {
    SceneObject& root = engine.Scenes().CreateObject("Root");
    auto& rootT = root.AddComponent<Transform>(Vec2{10, 0}, 90.0f, Vec2{2, 2});
    SceneObject& child = engine.Scenes().CreateObject("Child", &root);
    auto& childT = child.AddComponent<Transform>(Vec2{1, 0});
    // An object without a transform in between passes its parent's space through.
    SceneObject& bare = engine.Scenes().CreateObject("Bare", &child);
    SceneObject& leaf = engine.Scenes().CreateObject("Leaf", &bare);
    auto& leafT = leaf.AddComponent<Transform>(Vec2{0, 1}, -90.0f);

    // Root turned a quarter counter-clockwise and doubled: local +x points up, two units long.
    ExpectNear(childT.WorldPosition(), {10, 2});
    EXPECT_EQ(leafT.Parent(), &childT);
    // The leaf's offset (0, 1) is doubled to (0, 2) and turned a quarter by the root to (-2, 0),
    // which added to the child's (10, 2) gives (8, 2). The rotations 90 and -90 cancel.
    ExpectNear(leafT.WorldPosition(), {8, 2});
    EXPECT_NEAR(leafT.WorldRotation(), 0.0f, 1e-4f);
    ExpectNear(leafT.TransformPoint({1, 0}), {10, 2});
    ExpectNear(leafT.InverseTransformPoint({10, 2}), {1, 0});

    leafT.SetWorldPosition({0, 0});
    ExpectNear(leafT.WorldPosition(), {0, 0});
    // With the scale back at 1 the child's offset is one unit up from (10, 0), without the child
    // being touched.
    rootT.SetLocalScale({1, 1});
    ExpectNear(childT.WorldPosition(), {10, 1});
}

TEST(Affine2DTest, InverseUndoesTheMapAndDegenerateMapsFallBackToIdentity) {
    // The negative scale mirrors one axis, so the inverse must also cope with a negative
    // determinant.
    const Affine2D m = Affine2D::Trs({3, -2}, 30.0f, {2, -0.5f});
    const Vec2 p = m.Inverse().Apply(m.Apply({1.5f, 4}));
    EXPECT_NEAR(p.x, 1.5f, 1e-4f);
    EXPECT_NEAR(p.y, 4.0f, 1e-4f);
    // Zero x scale squashes the plane to a line, which has no inverse; the point comes back
    // unchanged instead of being divided by zero.
    const Affine2D flat = Affine2D::Trs({3, 3}, 0, {0, 1});
    EXPECT_EQ(flat.Inverse().Apply({5, 5}), (Vec2{5, 5}));
}

}  // namespace
}  // namespace vora
