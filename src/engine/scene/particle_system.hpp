#pragma once
// A simple particle effect: particles are emitted in bursts (at times after Play) or at a rate,
// from the object's position in a direction with a spread, fall with gravity and change colour and
// size over their lifetime. Particles live in the space of the camera or canvas that draws them
// (emitted at the object's world origin), so moving the emitter leaves live particles in place.
// The simulation runs on game time in Update, or by hand through Simulate, and is deterministic
// for a given seed.
#include <cstdint>
#include <vector>

#include "engine/scene/particle_random.hpp"
#include "engine/scene/renderer.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

/// A number of particles emitted at once.
struct ParticleBurst {
    /// Seconds after Play (or after each loop start).
    float time = 0.0f;
    int count = 10;
};

/// One live particle, in the drawing space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// Emits, moves and draws particles.
class ParticleSystem : public Renderer {
public:
    /// Drawn for every particle; a plain square when empty.
    Sprite sprite;
    std::vector<ParticleBurst> bursts;
    /// Particles per second while playing.
    float emissionRate = 0.0f;
    /// Seconds of one cycle; with `loop` the bursts repeat every cycle, else the system stops.
    float duration = 1.0f;
    bool loop = false;
    /// Starts playing when first enabled.
    bool playOnEnable = true;
    float lifetime = 1.0f;
    float startSpeed = 5.0f;
    /// Emission direction in degrees counter-clockwise from +x, and the full spread around it.
    float direction = 90.0f;
    float spread = 360.0f;
    /// Acceleration in units per second squared.
    Vec2 gravity{0, 0};
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    /// Edge length in drawing units at birth and at death.
    float startSize = 0.1f;
    float endSize = 0.1f;
    bool additive = false;
    int maxParticles = 1000;
    std::uint64_t seed = 1;

    /// Restarts the cycle and the generator from `seed`; live particles stay.
    void Play();
    /// Stops emitting; live particles run out.
    void Stop() { playing_ = false; }
    /// Removes every live particle.
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    /// Emits `count` particles now (limited by maxParticles).
    void Emit(int count);
    /// Advances emission and particles by `seconds`.
    void Simulate(float seconds);
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Colour and size of a particle at its age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void Draw(DrawContext& context, const Affine2D& world) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    ParticleRandom random_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool played_ = false;
};

}  // namespace vora
