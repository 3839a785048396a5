#include "economy/spin/spin_needle.hpp"

#include <gtest/gtest.h>

#include "economy/spin/spin_sounds.hpp"
#include "engine/runtime/runtime_fixture.hpp"
#include "engine/runtime/scene_manager.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"

namespace vora {
namespace {

class CountedTicks final : public ISpinSounds {
public:
    int ticks = 0;
    void PlaySpinTick() override { ++ticks; }
};

class SpinNeedleTest : public testing::RuntimeTest {
protected:
    SpinNeedleTest() {
        wheel = &engine.Scenes().CreateObject("Wheel").AddComponent<Transform>();
        SceneObject& object = engine.Scenes().CreateObject("Needle");
        needleTransform = &object.AddComponent<Transform>();
        needle = &object.AddComponent<SpinNeedle>();
        needle->wheel = wheel;
        needle->sounds = &sounds;
    }
    /// Turns the wheel by `degrees` in steps of one degree, a 60th of a second each.
    void Turn(float degrees) {
        for (float turned = 0; turned < degrees; turned += 1.0f) {
            wheel->SetLocalRotation(wheel->LocalRotation() + 1.0f);
            needle->Step(1.0f / 60.0f);
        }
    }

    Transform* wheel = nullptr;
    Transform* needleTransform = nullptr;
    SpinNeedle* needle = nullptr;
    CountedTicks sounds;
};

TEST_F(SpinNeedleTest, EveryPegPushesTheNeedleAsideAndItTicksAsItComesToRest) {
    needle->needleAngleLocked = false;
    wheel->SetLocalRotation(20.0f);  // between two pegs
    needle->Step(1.0f / 60.0f);
    // Onto a peg (the sector's first ten degrees after the offset): pushed aside, up to 20 degrees.
    Turn(42.0f);
    EXPECT_LT(needleTransform->LocalRotation(), -8.0f);
    EXPECT_GE(needleTransform->LocalRotation(), -20.0f);
    const int before = sounds.ticks;
    Turn(8.0f);
    EXPECT_EQ(sounds.ticks, before + 1) << "off the peg: one tick";
    // A whole turn passes six pegs.
    Turn(360.0f);
    EXPECT_EQ(sounds.ticks, before + 7);
    EXPECT_EQ(needle->TickCount(), sounds.ticks);
}

TEST_F(SpinNeedleTest, ALockedNeedleMovesButDoesNotTick) {
    Turn(360.0f);
    EXPECT_EQ(sounds.ticks, 0);
    needle->needleAngleLocked = false;
    Turn(360.0f);
    EXPECT_EQ(sounds.ticks, 6);
}

}  // namespace
}  // namespace vora
