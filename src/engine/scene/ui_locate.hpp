#pragma once
// Where an interface element sits on screen, found with the same walk the render pass draws
// with, so scripted touches land where a finger on the drawn element would.
#include <optional>
#include <string_view>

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

}  // namespace vora
