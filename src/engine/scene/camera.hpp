#pragma once
// An orthographic camera: it looks at the scene from its object's world position (rotation is not
// applied) and shows `orthographicSize` scene units above and below its centre. It draws into its
// target texture when it has one, else onto the screen. Cameras with a target draw first, then the
// screen cameras, each group lowest depth first. Screen points are pixels, origin top left, y down.
#include <cstdint>

#include "engine/render/color.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/texture.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/affine2d.hpp"

namespace vora {

/// Which renderers a camera sees besides its layer mask.
enum class CameraSceneFilter {
    All,       ///< every renderer
    OwnScene,  ///< renderers in the same kind of scene as the camera: both survive scene loads or neither
};

/// Draws the world-space renderers it sees into the screen or a texture.
class Camera : public Behaviour {
public:
    /// Half the view height in scene units.
    float orthographicSize = 5.0f;
    Color backgroundColor{49, 77, 121, 255};
    /// Clears the target to the background colour before drawing.
    bool clear = true;
    /// Cameras with a higher depth draw later.
    int depth = 0;
    /// Bit n set: renderers on layer n are drawn.
    std::uint32_t cullingMask = 0xffffffffu;
    CameraSceneFilter sceneFilter = CameraSceneFilter::All;
    /// Draws into this texture (created with RenderDevice::CreateTarget) instead of the screen.
    TextureRef targetTexture;

    /// Pixel size of the target: the texture, or the screen.
    Size PixelSize() const;
    /// Width over height of the target.
    float Aspect() const;
    /// Target pixels per scene unit.
    float PixelsPerUnit() const;
    /// Maps scene space to target pixels.
    Affine2D WorldToTarget() const;
    /// The scene point under a target pixel, and back.
    Vec2 ScreenToWorldPoint(FPoint pixel) const;
    FPoint WorldToScreenPoint(Vec2 world) const;
    /// Whether a renderer on this object and layer is drawn by the camera.
    bool Sees(const SceneObject& object, int layer) const;

    std::uint64_t Sequence() const { return sequence_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t sequence_ = 0;
};

}  // namespace vora
