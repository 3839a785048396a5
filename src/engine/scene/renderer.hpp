#pragma once
// Base of the world-space drawers (sprites, particles). Cameras draw the enabled renderers they
// see, lowest sorting order first; a renderer placed under a canvas draws with the canvas instead,
// in hierarchy order, in canvas units.
#include <cstdint>

#include "engine/runtime/behaviour.hpp"
#include "engine/scene/draw_context.hpp"

namespace vora {

/// Something a camera draws.
class Renderer : public Behaviour {
public:
    /// Renderers with a higher order draw later, so on top.
    int sortingOrder = 0;
    /// Layer 0..31 matched against the cameras' culling masks.
    int layer = 0;

    /// Draws the renderer; `world` maps its object's space to the context's space.
    virtual void Draw(DrawContext& context, const Affine2D& world) = 0;
    /// Orders renderers of equal sorting order: the one enabled first draws first.
    std::uint64_t Sequence() const { return sequence_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_ = 0;
};

}  // namespace vora
