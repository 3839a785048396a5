#pragma once
// Place of a scene object relative to its parent object's transform: position, counter-clockwise
// rotation in degrees and scale. Scene space has y up; cameras and canvases map it to pixels.
#include "engine/runtime/component.hpp"
#include "engine/scene/affine2d.hpp"

namespace vora {

/// Local position, rotation and scale; the world matrix follows the object hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    explicit Transform(Vec2 position, float rotation = 0.0f, Vec2 scale = {1, 1})
        : position_(position), rotation_(rotation), scale_(scale) {}

    /// Position in the parent's space.
    virtual Vec2 LocalPosition() const { return position_; }
    virtual void SetLocalPosition(Vec2 position) { position_ = position; }
    /// Degrees, counter-clockwise (negative turns clockwise).
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }

    /// The transform of the nearest ancestor object that has one, or none.
    Transform* Parent() const;
    /// Maps this object's space into its parent's space.
    Affine2D LocalMatrix() const;
    /// Maps this object's space into scene space.
    Affine2D WorldMatrix() const;

    Vec2 WorldPosition() const;
    /// Moves the object so that its origin lands on `position` in scene space.
    void SetWorldPosition(Vec2 position);
    /// Sum of the rotations up the hierarchy (ignores mirroring), in degrees.
    float WorldRotation() const;
    /// A point of this object's space in scene space, and back.
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

private:
    Vec2 position_;
    float rotation_ = 0.0f;
    Vec2 scale_{1, 1};
};

/// The object's own transform matrix, or the identity when it has no transform.
Affine2D LocalMatrixOf(const SceneObject& object);
/// The world matrix of the object's transform (the nearest one above it when it has none).
Affine2D WorldMatrixOf(const SceneObject& object);

}  // namespace vora
