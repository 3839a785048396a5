#pragma once
// Stretches its rectangle over the platform's safe area (the screen minus notches and rounded
// corners), again whenever the screen size changes.
#include "engine/render/geometry.hpp"
#include "engine/scene/vec2.hpp"
#include "framework/utils/layout_behaviour.hpp"

namespace vora {

/// Keeps interface content out of the notch.
class SafeArea : public LayoutBehaviour {
public:
    /// Lets the content reach the top of the screen.
    bool ignoreTop = false;

    /// The offsets from the full-screen anchors for a safe area (screen pixels, origin top left)
    /// of a screen, with `scale` canvas units per pixel.
    static void ComputeOffsets(const Rect& safe, int screenWidth, int screenHeight, float scale,
                               bool ignoreTop, Vec2& offsetMin, Vec2& offsetMax);

protected:
    void RefreshLayout() override;
};

}  // namespace vora
