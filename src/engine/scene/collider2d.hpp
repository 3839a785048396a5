#pragma once
// 2D shapes that catch pointer rays of a camera's Physics2DRaycaster. Shapes are defined in the
// object's space, so they turn and scale with its transform.
#include <cstdint>

#include "engine/runtime/behaviour.hpp"
#include "engine/scene/vec2.hpp"

namespace vora {

/// Base of the pointer-catching shapes.
class Collider2D : public Behaviour {
public:
    /// Centre of the shape in the object's space.
    Vec2 offset;
    /// Layer 0..31 matched against the camera's culling mask.
    int layer = 0;

    /// Whether a scene-space point lies inside the shape.
    bool OverlapPoint(Vec2 world) const;
    std::uint64_t Sequence() const { return sequence_; }

protected:
    /// Whether a point of the object's space lies inside the shape.
    virtual bool ContainsLocal(Vec2 local) const = 0;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_ = 0;
};

/// A rectangle of `size` around the offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    bool ContainsLocal(Vec2 local) const override;
};

/// A circle of `radius` around the offset.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

}  // namespace vora
