#pragma once
// Where an interface element sits on screen, found with the same walk the render pass draws
// with, so scripted touches land where a finger on the drawn element would.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/geometry.hpp"

namespace vora {

class SceneManager;
class SceneObject;

/// The screen pixel at the centre of `object`'s rectangle; none when it is not drawn (inactive,
/// not under an active root canvas) or its centre is off screen or masked away.
std::optional<FPoint> ScreenCentreOf(const SceneManager& scenes, const SceneObject& object);

/// The first live, active object whose name path ends with `path` ("Name" or "Parent/Name",
/// separated by '/') and whose centre is on screen; none if there is no such object.
SceneObject* FindObjectOnScreen(const SceneManager& scenes, std::string_view path);

/// Where each of `objects` comes in the drawing of the interface (root canvases in sorting order,
/// each walked as the render pass walks it): a larger number is drawn later, on top of a smaller
/// one; none for an object that is not drawn (inactive, under a disabled canvas or no root canvas).
std::vector<std::optional<int64_t>> DrawPositions(const SceneManager& scenes,
                                                  const std::vector<const SceneObject*>& objects);

}  // namespace vora
