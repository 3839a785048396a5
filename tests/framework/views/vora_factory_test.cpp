/*
 * Checks a component factory with and without a pool. MakeFactory supplies a builder that numbers
 * its items from Item0 upwards, so an object's name tells when it was built and made tells how
 * many builds took place. The pool acts as a queue: releases go to the back, and GetInstance takes
 * from the front or builds a new item when nothing waits.
 */
#include "framework/views/vora_factory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/transform.hpp"
#include "framework/views/view_fixture.hpp"

namespace vora {
namespace {

class VoraFactoryTest : public testing::ViewTest {
protected:
    VoraFactory<Transform>& MakeFactory(bool pooled, int prewarm, bool deactivate = true) {
        SceneObject& object = Make("Factory");
        // Kept inactive while the fields are set: the pool is filled on activation, and
        // deactivateOnRelease already applies to those prewarmed items.
        object.SetActive(false);
        auto& factory = object.AddComponent<VoraFactory<Transform>>(
            [this](SceneObject& parent) -> Transform& {
                // Built at the root on purpose: the factory places it.
                (void)parent;
                return Make("Item" + std::to_string(made++)).AddComponent<Transform>();
            },
            pooled, prewarm);
        factory.deactivateOnRelease = deactivate;
        object.SetActive(true);
        return factory;
    }

    int made = 0;
};

TEST_F(VoraFactoryTest, PrewarmedPoolHandsOutItsInstancesOldestFirst) {
    auto& factory = MakeFactory(true, 3);
    ASSERT_EQ(factory.instances.size(), 3u);
    for (Transform* pooled : factory.instances) {
        EXPECT_FALSE(pooled->Object().ActiveSelf());
        EXPECT_EQ(pooled->Object().Parent(), &factory.Object());
    }
    // Three items were prewarmed, so the fourth request finds the pool empty and builds Item3.
    for (const char* name : {"Item0", "Item1", "Item2", "Item3"}) {
        Transform& instance = factory.GetInstance();
        EXPECT_EQ(instance.Object().Name(), name);
        EXPECT_TRUE(instance.Object().ActiveSelf());
        EXPECT_EQ(instance.Object().Parent(), &factory.Object());
    }
    EXPECT_EQ(made, 4);
}

TEST_F(VoraFactoryTest, ReleasedInstancesAreReusedAfterThoseAlreadyWaiting) {
    auto& factory = MakeFactory(true, 1);
    Transform& first = factory.GetInstance();
    Transform& second = factory.GetInstance();
    SceneObject& elsewhere = Make("Elsewhere");
    second.Object().SetParent(&elsewhere);
    // Released in the opposite order to their creation, so the queue holds second, then first; a
    // stack would hand out first.
    factory.ReleaseInstance(second);
    factory.ReleaseInstance(first);
    EXPECT_FALSE(second.Object().ActiveSelf());
    EXPECT_EQ(second.Object().Parent(), &factory.Object());
    EXPECT_EQ(&factory.GetInstance(), &second);
    EXPECT_EQ(&factory.GetInstance(), &first);
    EXPECT_EQ(made, 2);
}

TEST_F(VoraFactoryTest, PoolWithoutDeactivationKeepsInstancesActive) {
    auto& factory = MakeFactory(true, 2, false);
    for (Transform* pooled : factory.instances) EXPECT_TRUE(pooled->Object().ActiveSelf());
    Transform& instance = factory.GetInstance();
    factory.ReleaseInstance(instance);
    EXPECT_TRUE(instance.Object().ActiveSelf());
}

TEST_F(VoraFactoryTest, UnpooledFactoryCreatesAndDestroys) {
    // The prewarm count of 3 has no effect without a pool.
    auto& factory = MakeFactory(false, 3);
    EXPECT_TRUE(factory.instances.empty());
    EXPECT_EQ(made, 0);
    Transform& instance = factory.GetInstance();
    EXPECT_EQ(instance.Object().Parent(), &factory.Object());
    factory.ReleaseInstance(instance);
    // Runs a frame so that the destroyed item is gone before it is looked up by name.
    Step();
    EXPECT_EQ(engine.Scenes().FindObject("Item0"), nullptr);
    EXPECT_TRUE(factory.instances.empty());
}

TEST_F(VoraFactoryTest, FactoryWithoutTemplateFailsLoudly) {
    auto& factory = Make("Empty").AddComponent<VoraFactory<Transform>>();
    // GetInstance returns a reference, so it cannot report failure with a null.
    EXPECT_THROW(factory.GetInstance(), GeneralError);
}

}  // namespace
}  // namespace vora
