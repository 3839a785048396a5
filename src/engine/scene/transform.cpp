/*
 * Builds world matrices by multiplying up the chain of ancestor transforms, anew on each call, so
 * a moved parent shows at once.
 */
#include "engine/scene/transform.hpp"

#include "engine/runtime/scene_object.hpp"

namespace vora {

Transform* Transform::Parent() const {
    // The search starts at the parent object; starting at this one would find this transform again
    // and make WorldMatrix recurse without end.
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponentInParent<Transform>() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::Trs(LocalPosition(), rotation_, scale_);
}

Affine2D Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Transform::WorldPosition() const {
    return WorldMatrix().Apply({0, 0});
}

void Transform::SetWorldPosition(Vec2 position) {
    const Transform* parent = Parent();
    // Local positions are measured in the parent's space. Under an unrotated, unscaled parent at
    // (10, 0), the scene point (12, 5) is stored as (2, 5).
    SetLocalPosition(parent ? parent->WorldMatrix().Inverse().Apply(position) : position);
}

float Transform::WorldRotation() const {
    float sum = 0.0f;
    for (const Transform* t = this; t; t = t->Parent()) sum += t->rotation_;
    return sum;
}

Affine2D LocalMatrixOf(const SceneObject& object) {
    const Transform* t = object.GetComponent<Transform>();
    return t ? t->LocalMatrix() : Affine2D::Identity();
}

Affine2D WorldMatrixOf(const SceneObject& object) {
    const Transform* t = object.GetComponentInParent<Transform>();
    return t ? t->WorldMatrix() : Affine2D::Identity();
}

}  // namespace vora
