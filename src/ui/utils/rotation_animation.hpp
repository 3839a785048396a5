#pragma once
// The interface's constant spin (not the tile turn animation, hence its own namespace).
#include "engine/runtime/behaviour.hpp"

namespace vora::ui {

/// Rotates its object about z by frame time × speed every frame.
class RotationAnimation : public Behaviour {
public:
    /// Degrees per second (positive turns counter-clockwise).
    float speed = 0.0f;

protected:
    void Update() override;
};

}  // namespace vora::ui
