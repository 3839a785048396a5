/*
 * Emits particles in bursts and at a steady rate, ages and moves them, and draws each as a quad
 * coloured and sized by its age. Update hands the frame's game time to Simulate, which first steps
 * the live particles and then walks the emission cycle, calling Emit for whatever falls due. Play
 * rewinds the cycle and reseeds the generator, so equal settings and time steps repeat the same
 * random draws.
 */
#include "engine/scene/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/scene_manager.hpp"
#include "engine/scene/transform.hpp"

namespace vora {
namespace {

// Needs t within 0 to 1, which ColorOf ensures by clamping; otherwise the result could leave the
// byte range. Mix(255, 0, 0.25) is 191.25, rounded to 191.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Once played, by hand or here, enabling again does not restart the effect.
    if (playOnEnable && !played_) Play();
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Scenes().Loop().Time().deltaTime));
}

void ParticleSystem::Play() {
    random_.Seed(seed);
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    playing_ = true;
    played_ = true;
    // Bursts at time 0 fire at once, so a one-shot effect shows on the frame it is played.
    for (const ParticleBurst& burst : bursts)
        if (burst.time <= 0.0f) Emit(burst.count);
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    const Vec2 emitter = WorldMatrixOf(Object()).Apply({0, 0});
    for (int i = 0; i < count; ++i) {
        const float degrees = direction + random_.Range(-spread / 2, spread / 2);
        const double radians = degrees * std::numbers::pi / 180.0;
        const Vec2 heading{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
        // The lifetime floor keeps the age / lifetime divisions in ColorOf and SizeOf away from
        // zero.
        particles_.push_back({emitter, heading * startSpeed, 0.0f, std::max(lifetime, 1e-4f)});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN returns here too.
    if (!(seconds > 0)) return;
    // Age and move the live particles first, so particles emitted below start at age 0.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that the moved one is stepped as
            // well. Draw order may change.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (!playing_) return;
    const float cycle = duration > 0 ? duration : 1.0f;
    float from = cycleTime_;
    float remaining = seconds;
    // Splits the time at cycle ends: with a cycle of 1, from 0.75 and 0.5 seconds left, it runs
    // 0.25 to the end, then 0.25 from the new start.
    while (remaining > 0 && playing_) {
        const float step = std::min(remaining, cycle - from);
        const float to = from + step;
        // The start is exclusive and the end inclusive, so a burst on a step boundary fires once;
        // bursts at time 0 are left to Play and the loop restart.
        for (const ParticleBurst& burst : bursts)
            if (burst.time > from && burst.time <= to) Emit(burst.count);
        // The fraction is carried over: rate 10 and step 0.25 give 2.5, so 2 are emitted now and 3
        // in the next equal step.
        rateCarry_ += emissionRate * step;
        const int byRate = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(byRate);
        Emit(byRate);
        remaining -= step;
        from = to;
        if (from >= cycle) {
            if (!loop) {
                playing_ = false;
                break;
            }
            from = 0.0f;
            for (const ParticleBurst& burst : bursts)
                if (burst.time <= 0.0f) Emit(burst.count);
        }
    }
    cycleTime_ = from;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return {Mix(startColor.r, endColor.r, t), Mix(startColor.g, endColor.g, t),
            Mix(startColor.b, endColor.b, t), Mix(startColor.a, endColor.a, t)};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

void ParticleSystem::Draw(DrawContext& context, const Affine2D& /*world*/) {
    const BlendMode blend = additive ? BlendMode::Additive : BlendMode::Normal;
    const Texture* texture = sprite ? sprite.texture.get() : context.white;
    if (!texture) return;
    for (const Particle& p : particles_) {
        const float size = SizeOf(p);
        context.DrawQuad(*texture, Affine2D::Identity(),
                         {p.position.x - size / 2, p.position.y - size / 2, size, size}, ColorOf(p), blend,
                         Flip::None, sprite ? sprite.region : std::nullopt);
    }
}

}  // namespace vora
