#pragma once
// One star of the heads-up display. Lighting it pops its scale up and back (0.15 s each way) and
// swaps its picture to the lit one 0.15 s after the call; putting it out swaps back at once and
// cancels a swap still waiting, so a star put out stays out.
#include "engine/render/color.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/sprite.hpp"

namespace vora {

class UiImage;

/// A star that is lit or not.
class GameplayStar : public Behaviour {
public:
    static constexpr float kPopScale = 1.5f;
    static constexpr float kStepSeconds = 0.15f;

    Sprite activeSprite;
    Sprite inactiveSprite;
    Color inactiveColor = Color::White();
    Color activeColor = Color::White();
    bool isActive = false;

    /// Lights the star or puts it out; nothing when it already is.
    void SetActive(bool active);
    /// The first image among the star's children (its own object included).
    UiImage* Image() const;

protected:
    void OnDestroy() override;

private:
    void Apply(bool active);

    // Keys of the pop and of the waiting swap.
    char popKey_ = 0;
    char swapKey_ = 0;
};

}  // namespace vora
