#include "economy/notifications/notification_template.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_rects.hpp"

namespace vora {

SceneObject& AddNotificationDot(SceneObject& parent, Vec2 corner, bool rightToLeft, Graphic*& dot) {
    if (rightToLeft) corner.x = 1.0f - corner.x;
    const float inset = kNotificationSize / 4;
    const Vec2 offset{corner.x > 0.5f ? -inset : inset, corner.y > 0.5f ? -inset : inset};
    // Built inactive: the marker reads its dot's colour when it is created.
    SceneObject& object =
        AddFixed(parent, "Notification", corner, offset, {kNotificationSize, kNotificationSize}).Object();
    object.SetActive(false);
    // A white rim keeps the dot apart from any plate it sits on.
    AddPanel(object, Color::White());
    SceneObject& inner = AddRect(object, "Dot", {0, 0}, {1, 1}, {6, 6}, {-6, -6}).Object();
    dot = &AddPanel(inner, kNotificationColor);
    return object;
}

TabNotification& AddTabNotification(SceneObject& iconObject, bool rightToLeft) {
    Graphic* dot = nullptr;
    SceneObject& object = AddNotificationDot(iconObject, {1, 1}, rightToLeft, dot);
    auto& marker = object.AddComponent<TabNotification>();
    marker.ctaTarget = dot;
    object.SetActive(true);
    return marker;
}

}  // namespace vora
