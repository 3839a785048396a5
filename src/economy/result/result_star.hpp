#pragma once
// One star of the result arc: reset to its inactive colour, or popped in after a delay (a scale
// punch, a tint to its active colour, its clip and a particle burst).
#include "economy/result/result_sounds.hpp"
#include "engine/render/color.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/runtime/routine.hpp"

namespace vora {

class ParticleSystem;
class UiImage;

/// A star of the result arc.
class ResultStar : public Behaviour {
public:
    /// Peak scale of the pop and the seconds of each half of it.
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopHalfDuration = 0.15f;
    /// Seconds of the tint to the active colour, and before the particles burst.
    static constexpr float kTintDuration = 0.075f;

    Color activeColor = Color::White();
    Color inactiveColor = Color::White();
    /// The star's picture (authoring).
    UiImage* starImage = nullptr;
    /// The burst when the star lands (authoring, optional).
    ParticleSystem* particles = nullptr;
    /// Where the star's clip plays; silent when unset.
    IResultSounds* sounds = nullptr;

    /// Inactive colour, natural size, particles stopped; any running pop ends.
    void ResetStar();
    /// Resets, then pops the star in after `delay` seconds of game time, with the clip of `index`.
    void Animate(int index, float delay);
    /// True while a pop waits or runs.
    bool IsAnimating() const { return animating_; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Routine AnimateCor(ResultStar* star, int index, float delay);
    void KillTweens();
    void SetImageScale(float scale);
    void SetTint(float t);

    float tint_ = 0.0f;
    float scale_ = 1.0f;
    bool animating_ = false;
};

}  // namespace vora
