#pragma once
// Drawing order among siblings. The scene layer keeps children in attach order and draws and
// raycasts them in that order; these helpers reorder a child without changing its parent.
#include <cstddef>
#include <optional>

#include "engine/runtime/scene_object.hpp"

namespace vora {

/// Position of the object among its parent's children, none for a root.
std::optional<std::size_t> SiblingIndex(const SceneObject& object);
/// Moves the object to `index` among its siblings (clamped to the last position); the order of
/// the other children is kept. Does nothing for a root.
void SetSiblingIndex(SceneObject& object, std::size_t index);
/// Moves the object behind all its siblings, so it draws on top of them.
void SetAsLastSibling(SceneObject& object);

}  // namespace vora
