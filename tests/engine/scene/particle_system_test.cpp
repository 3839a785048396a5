/*
 * Checks burst timing, lifetime, fading, seeding and gravity of the particle system on numbers
 * worked out by hand. One shared setup is either advanced with Simulate, to reach chosen moments,
 * or by engine frames, to compare several systems over the same time.
 */
#include "engine/scene/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/scene/transform.hpp"
#include "scene_fixture.hpp"

namespace vora {
namespace {

class ParticleSystemTest : public testing::SceneTest {
protected:
    ParticleSystem& MakeSystem(std::uint64_t seed, Vec2 at = {}) {
        SceneObject& object = Make("Particles");
        object.AddComponent<Transform>(at);
        auto& system = object.AddComponent<ParticleSystem>();
        system.seed = seed;
        system.bursts = {{0.0f, 5}, {0.5f, 3}};
        system.lifetime = 0.8f;
        system.startSpeed = 2.0f;
        system.spread = 90.0f;
        system.gravity = {0, -10};
        system.startColor = {255, 0, 0, 255};
        system.endColor = {0, 0, 255, 0};
        system.startSize = 1.0f;
        system.endSize = 0.0f;
        // Comes after the settings because the burst at 0 s is out before any time has passed.
        system.Play();
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstsEmitAtTheirTimesAndParticlesDieAfterTheirLifetime) {
    ParticleSystem& system = MakeSystem(7, {3, 4});
    ASSERT_EQ(system.Particles().size(), 5u);
    EXPECT_EQ(system.Particles()[0].position, (Vec2{3, 4}));
    for (const Particle& p : system.Particles()) {
        // Within 45 degrees of straight up, at the start speed.
        EXPECT_NEAR(p.velocity.Length(), 2.0f, 1e-4f);
        // Amounts to y >= |x| with a small tolerance.
        EXPECT_GE(p.velocity.y, p.velocity.x < 0 ? -p.velocity.x - 1e-4f : p.velocity.x - 1e-4f);
    }
    // An age of 0.4 s is half of the 0.8 s lifetime, so colour and size stand midway: 127.5 rounds
    // to 128.
    system.Simulate(0.4f);
    EXPECT_EQ(system.Particles().size(), 5u);
    const Particle& p = system.Particles()[0];
    EXPECT_EQ(system.ColorOf(p), (Color{128, 0, 128, 128}));
    EXPECT_FLOAT_EQ(system.SizeOf(p), 0.5f);
    system.Simulate(0.2f);
    EXPECT_EQ(system.Particles().size(), 8u);  // the 0.5 s burst
    // At 0.9 s the first five are past their 0.8 s, while the three from 0.5 s are about 0.4 s
    // old.
    system.Simulate(0.3f);
    EXPECT_EQ(system.Particles().size(), 3u);  // the first five ran out
    EXPECT_TRUE(system.IsPlaying());
    system.Simulate(1.0f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsPlaying());  // one cycle of 1 s without loop
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndGravityPullsThemDown) {
    ParticleSystem& a = MakeSystem(42);
    ParticleSystem& b = MakeSystem(42);
    ParticleSystem& c = MakeSystem(43);
    // Frames advance all three by the same game time.
    StepFrames(3, 0.1);
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    bool differs = false;
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
        // One differing velocity is enough, as the systems differ in nothing but the seed.
        differs = differs || !(a.Particles()[i].velocity == c.Particles()[i].velocity);
        // Gravity takes 3 off an upward speed of at most 2, leaving -1 or less; the bound of -0.9
        // allows for rounding.
        EXPECT_LT(a.Particles()[i].velocity.y, 2.0f - 2.9f);  // 0.3 s of gravity 10 at most speed 2 up
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace vora
