/*
 * Tests scene points against shapes by carrying the point back into the object's space, and keeps
 * colliders in the shared registry while they are enabled.
 */
#include "engine/scene/collider2d.hpp"

#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/transform.hpp"

namespace vora {

void Collider2D::Awake() {
    sequence_ = NextSceneSequence();
}
void Collider2D::OnEnable() {
    ComponentRegistry<Collider2D>::Add(this);
}
void Collider2D::OnDisable() {
    ComponentRegistry<Collider2D>::Remove(this);
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    const Affine2D matrix = WorldMatrixOf(Object());
    // A collapsed transform (scale 0) has no area to touch.
    if (matrix.Determinant() == 0.0f) return false;
    // The offset is subtracted after the inverse map, so it is in object units and turns with the
    // object. Edges count as inside: a box of size 1 accepts x = 0.5.
    return ContainsLocal(matrix.Inverse().Apply(world) - offset);
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
    return local.Length() <= radius;
}

}  // namespace vora
