/*
 * Computes how canvas units map to screen pixels. The topmost canvas supplies the scaling
 * settings, so nested canvases share its scale and size. ScaleFactor compares the screen with the
 * reference resolution, and Size and CanvasToScreen build on the result. Until an engine reports a
 * positive screen size, the reference resolution stands in for the screen.
 */
#include "engine/scene/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/component_registry.hpp"

namespace vora {

Vec2 LayoutScreenSize(Vec2 fallback) {
    Engine* engine = Engine::Current();
    if (!engine || engine->GetScreen().Width() <= 0 || engine->GetScreen().Height() <= 0) return fallback;
    return {static_cast<float>(engine->GetScreen().Width()),
            static_cast<float>(engine->GetScreen().Height())};
}

void Canvas::Awake() {
    sequence_ = NextSceneSequence();
}
void Canvas::OnEnable() {
    ComponentRegistry<Canvas>::Add(this);
}
void Canvas::OnDisable() {
    ComponentRegistry<Canvas>::Remove(this);
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Keeps overwriting the result on the way up, so the last canvas found, the topmost, wins over
// nearer ones.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    const Vec2 reference = root->referenceResolution;
    if (!(reference.x > 0) || !(reference.y > 0)) return 1.0f;
    const Vec2 screen = LayoutScreenSize(reference);
    // The smaller ratio makes the whole reference area fit: 1600x600 against 800x600 gives 1, not
    // 2.
    if (root->expand) return std::min(screen.x / reference.x, screen.y / reference.y);
    const float match = std::clamp(root->matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms keeps the two ratios symmetric: halfway between x2 and x0.5 is x1.
    const double logWidth = std::log2(screen.x / reference.x);
    const double logHeight = std::log2(screen.y / reference.y);
    // The same screen with match 0.5 blends the logarithms 1 and 0 to 0.5, a scale of about 1.41;
    // match 0 follows the width alone, match 1 the height.
    return static_cast<float>(std::exp2(logWidth + (logHeight - logWidth) * match));
}

Vec2 Canvas::Size() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    const Vec2 screen = LayoutScreenSize(root->referenceResolution);
    const float scale = ScaleFactor();
    return {screen.x / scale, screen.y / scale};
}

Affine2D Canvas::CanvasToScreen() const {
    const float scale = ScaleFactor();
    const Vec2 screen = LayoutScreenSize(const_cast<Canvas*>(this)->RootCanvas()->referenceResolution);
    // Canvas y grows upwards from the bottom left corner, so (0, 0) maps to pixel row screen.y.
    return {scale, 0, 0, -scale, 0, screen.y};
}

Vec2 Canvas::ScreenToCanvas(float x, float y) const {
    return CanvasToScreen().Inverse().Apply({x, y});
}

}  // namespace vora
