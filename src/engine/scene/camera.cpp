/*
 * Turns a camera's target size, orthographic size and world position into the map between scene
 * units and pixels, and decides which renderers it draws. PixelSize feeds PixelsPerUnit, both feed
 * WorldToTarget, and the two point conversions use that map or its inverse. An enabled camera is
 * listed in the ComponentRegistry.
 */
#include "engine/scene/camera.hpp"

#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/transform.hpp"

namespace vora {

void Camera::Awake() {
    sequence_ = NextSceneSequence();
}
void Camera::OnEnable() {
    ComponentRegistry<Camera>::Add(this);
}
void Camera::OnDisable() {
    ComponentRegistry<Camera>::Remove(this);
}

Size Camera::PixelSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    // The zero fallback makes Aspect and PixelsPerUnit return 1 while no screen size is known.
    const Vec2 screen = LayoutScreenSize({0, 0});
    return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

float Camera::Aspect() const {
    const Size size = PixelSize();
    return size.height > 0 ? static_cast<float>(size.width) / static_cast<float>(size.height) : 1.0f;
}

float Camera::PixelsPerUnit() const {
    const Size size = PixelSize();
    // The negated comparison also catches a NaN size.
    if (!(orthographicSize > 0) || size.height <= 0) return 1.0f;
    return static_cast<float>(size.height) / (2.0f * orthographicSize);
}

Affine2D Camera::WorldToTarget() const {
    const Size size = PixelSize();
    const float ppu = PixelsPerUnit();
    const Vec2 centre = WorldMatrixOf(Object()).Apply({0, 0});
    // The negative y scale turns y-up into y-down. At 800x600 and size 5 there are 60 pixels per
    // unit, so a point 5 units above the centre lands on row 0.
    return {ppu,
            0,
            0,
            -ppu,
            static_cast<float>(size.width) / 2 - centre.x * ppu,
            static_cast<float>(size.height) / 2 + centre.y * ppu};
}

Vec2 Camera::ScreenToWorldPoint(FPoint pixel) const {
    return WorldToTarget().Inverse().Apply({pixel.x, pixel.y});
}

FPoint Camera::WorldToScreenPoint(Vec2 world) const {
    const Vec2 p = WorldToTarget().Apply(world);
    return {p.x, p.y};
}

bool Camera::Sees(const SceneObject& object, int layer) const {
    // The range check must come first, as shifting a 32-bit value by 32 or more is undefined.
    if (layer < 0 || layer > 31 || !(cullingMask & (1u << layer))) return false;
    if (sceneFilter == CameraSceneFilter::OwnScene &&
        object.SurvivesSceneLoads() != Object().SurvivesSceneLoads())
        return false;
    return true;
}

}  // namespace vora
