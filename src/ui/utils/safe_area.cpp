/*
 * Fits a rect to the screen's safe area. RefreshLayout stretches the anchors over the parent and
 * finds the canvas scale, and ComputeOffsets, which uses only its arguments, turns the pixel
 * rectangle into offsets in canvas units.
 */
#include "ui/utils/safe_area.hpp"

#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/screen_safe_area.hpp"

namespace vora {

void SafeArea::ComputeOffsets(const Rect& safe, int screenWidth, int screenHeight, float scale,
                              bool ignoreTop, Vec2& offsetMin, Vec2& offsetMax) {
    // The platform reports y down from the top; the layout counts y up from the bottom.
    const float minX = static_cast<float>(safe.x);
    const float maxX = static_cast<float>(safe.x + safe.w);
    // On a screen 2000 high, a safe area with y 100 and height 1850 gives minY 50 and maxY 1900;
    // at scale 0.5 the vertical offsets are 25 and -50, or 25 and 0 with ignoreTop.
    const float minY = static_cast<float>(screenHeight - (safe.y + safe.h));
    const float maxY =
        ignoreTop ? static_cast<float>(screenHeight) : static_cast<float>(screenHeight - safe.y);
    offsetMin = Vec2{minX, minY} * scale;
    // Measured from the top right corner, so an inset there is negative.
    offsetMax = Vec2{maxX - static_cast<float>(screenWidth), maxY - static_cast<float>(screenHeight)} * scale;
}

void SafeArea::RefreshLayout() {
    auto* rect = Object().GetComponent<RectTransform>();
    Engine* engine = Engine::Current();
    if (!rect || !engine) return;
    const Screen& screen = engine->GetScreen();
    // A zero screen has no layout to fit yet.
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    // The offsets count from the anchors, so these must span the parent's full area.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0, 1});
    // Without a canvas the width stays in pixels and the scale becomes 1; a canvas 500 wide on
    // 1000 pixels gives 0.5, used for both axes.
    float canvasWidth = static_cast<float>(screen.Width());
    if (Canvas* canvas = Object().GetComponentInParent<Canvas>()) {
        const auto* canvasRect = canvas->Object().GetComponent<RectTransform>();
        canvasWidth = canvasRect ? canvasRect->Size().x : canvas->Size().x;
    }
    Vec2 offsetMin;
    Vec2 offsetMax;
    ComputeOffsets(ScreenSafeArea::Get(screen), screen.Width(), screen.Height(),
                   canvasWidth / static_cast<float>(screen.Width()), ignoreTop, offsetMin, offsetMax);
    rect->SetOffsets(offsetMin, offsetMax);
}

}  // namespace vora
