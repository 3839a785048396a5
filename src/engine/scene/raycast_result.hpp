#pragma once
// One object under a pointer, with what the input system needs to order the hits.
#include <cstdint>

#include "engine/scene/vec2.hpp"

namespace vora {

class SceneObject;
class Raycaster;

/// An object a pointer ray hit.
struct RaycastResult {
    SceneObject* object = nullptr;
    /// The raycaster that found the hit.
    Raycaster* module = nullptr;
    /// Hits of a higher priority come first: interface hits (1) before world hits (0).
    int priority = 0;
    /// Within a priority, higher first: the canvas's sorting order or the camera's depth.
    int sortingOrder = 0;
    /// Within a sorting order, higher first: drawing order (later drawn is on top).
    double depth = 0.0;
    /// The hit point in the hit object's scene or canvas space.
    Vec2 worldPosition;

    explicit operator bool() const { return object != nullptr; }
};

/// True when `a` lies above `b`.
inline bool RaycastAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

}  // namespace vora
