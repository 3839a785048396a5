#pragma once
// The main camera of the "Gameplay" scene. It draws into a texture of the screen's size, which
// the gameplay tab shows; its raycaster is reached through the tab's forwarding raycaster. When the
// screen changes size the texture is made again at the new size before the frame is drawn.
#include <memory>

#include "engine/render/render_device.hpp"
#include "engine/runtime/behaviour.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/raycaster.hpp"

namespace vora {

/// Turns the scene's camera into an off-screen picture.
class GameplayCamera : public Behaviour {
public:
    /// The device the texture is created on (none: no texture).
    explicit GameplayCamera(RenderDevice* device = nullptr) : device_(device) {}

    /// Render target of the camera, none before Refresh.
    TextureRef texture;

    /// The camera object's event raycaster.
    Raycaster* GetRaycaster() const;
    const TextureRef& RenderTexture() const { return texture; }
    /// The camera on this object.
    Camera* GetCamera() const;
    /// Switches drawing (and so touching) on or off.
    void SetCameraEnabled(bool enabled);
    /// Expires with the camera (its scene is replaced on every load).
    std::weak_ptr<const void> LifeToken() const { return life_; }
    /// Creates a texture of the current screen size and makes it the camera's target.
    void Refresh();

protected:
    /// The camera stays off until the gameplay tab switches it on.
    void Awake() override;
    /// A texture of another size than the screen is made again.
    void Update() override;
    void OnDestroy() override;

private:
    RenderDevice* device_;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

}  // namespace vora
