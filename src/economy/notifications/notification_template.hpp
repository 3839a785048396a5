#pragma once
// Builds markers on the screens' elements:
//
//   AddUINotification<DailySpinNotification>(card, {1, 1}, rightToLeft);   // top right corner
//   AddTabNotification(toggleObject);
//
// Build them while a view binder is installed (ViewBinder::Scope), so their mediators attach.
#include "economy/notifications/ui_notifications.hpp"
#include "engine/render/color.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/vec2.hpp"

namespace vora {

/// The marker's size in canvas units and its own colour (the pulse runs to the call to action).
inline constexpr float kNotificationSize = 52.0f;
inline constexpr Color kNotificationColor{213, 94, 0, 255};

/// Makes the marker's dot under `parent`, centred on the corner `corner` (0..1 of the parent;
/// mirrored for a right-to-left reader); the marker component is added by the caller.
SceneObject& AddNotificationDot(SceneObject& parent, Vec2 corner, bool rightToLeft, Graphic*& dot);

/// A marker of type T (a UINotification) on the corner `corner` of `parent`.
template <class T>
T& AddUINotification(SceneObject& parent, Vec2 corner, bool rightToLeft, bool persistent = false) {
    Graphic* dot = nullptr;
    SceneObject& object = AddNotificationDot(parent, corner, rightToLeft, dot);
    auto& marker = object.AddComponent<T>();
    marker.persistent = persistent;
    marker.ctaTarget = dot;
    object.SetActive(true);
    return marker;
}

/// The marker of a tab toggle, at the top corner of its icon (`iconObject`, inside the toggle).
TabNotification& AddTabNotification(SceneObject& iconObject, bool rightToLeft);

}  // namespace vora
