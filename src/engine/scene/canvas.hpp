#pragma once
// Screen-space interface root. A root canvas (one with no canvas above it) covers the screen and is
// scaled from a portrait reference resolution; its space has the origin at the lower-left corner of
// the screen, y up, in canvas units (screen pixels / ScaleFactor). Root canvases draw after the
// cameras, lowest sorting order first. A canvas below another one draws in hierarchy order and,
// while disabled, hides its whole subtree from drawing and raycasts.
#include <cstdint>

#include "engine/runtime/behaviour.hpp"
#include "engine/scene/affine2d.hpp"

namespace vora {

/// Root of interface elements drawn over the cameras.
class Canvas : public Behaviour {
public:
    /// Layout size the interface was designed for.
    Vec2 referenceResolution{1080, 1920};
    /// 0 scales by the width ratio, 1 by the height ratio, between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;
    /// Scales by the smaller of the two ratios instead, so the whole reference layout fits on any
    /// screen shape and the canvas grows along the other side (a wide window keeps portrait-sized
    /// bars); matchWidthOrHeight is then unused.
    bool expand = false;
    /// Root canvases with a higher order draw later, so on top.
    int sortingOrder = 0;

    /// True when no canvas sits above this one.
    bool IsRootCanvas() const;
    /// This canvas when it is a root, else the root canvas above it.
    Canvas* RootCanvas();
    /// Screen pixels per canvas unit (of the root canvas).
    float ScaleFactor() const;
    /// Size of the root canvas in canvas units: the screen divided by the scale factor.
    Vec2 Size() const;
    /// Maps canvas space to screen pixels (origin top left, y down).
    Affine2D CanvasToScreen() const;
    /// A screen pixel position in canvas space.
    Vec2 ScreenToCanvas(float x, float y) const;
    /// Orders canvases of equal sorting order: the one enabled first draws first.
    std::uint64_t Sequence() const { return sequence_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_ = 0;
};

/// Screen size the layout uses: the current engine's screen, or `fallback` while it reports none.
Vec2 LayoutScreenSize(Vec2 fallback);

}  // namespace vora
