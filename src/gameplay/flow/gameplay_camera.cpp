/*
 * Redirects the scene's camera into a texture matching the screen and keeps the two sizes equal.
 * Nothing is drawn until a caller enables the camera, and no texture exists until the first
 * Refresh; from then on Update watches for size changes.
 */
#include "gameplay/flow/gameplay_camera.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"

namespace vora {

Raycaster* GameplayCamera::GetRaycaster() const {
    return Object().GetComponent<Raycaster>();
}

Camera* GameplayCamera::GetCamera() const {
    return Object().GetComponent<Camera>();
}

void GameplayCamera::SetCameraEnabled(bool enabled) {
    if (Camera* camera = GetCamera()) camera->SetEnabled(enabled);
}

void GameplayCamera::Refresh() {
    Camera* camera = GetCamera();
    Engine* engine = Engine::Current();
    if (!camera || !device_ || !engine) return;
    const Screen& screen = engine->GetScreen();
    // A screen without area cannot back a texture, so the present one is kept.
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    try {
        texture = device_->CreateTarget(screen.Width(), screen.Height());
    } catch (const std::exception& e) {
        Log::Error(std::string("[Gameplay] The gameplay picture could not be created: ") + e.what());
        // The old texture and target stay in use; after a failed resize the sizes still differ, so
        // the next Update tries again.
        return;
    }
    camera->targetTexture = texture;
}

void GameplayCamera::Update() {
    Engine* engine = Engine::Current();
    if (!texture || !engine) return;
    const Screen& screen = engine->GetScreen();
    if (texture->Width() != screen.Width() || texture->Height() != screen.Height()) Refresh();
}

void GameplayCamera::Awake() {
    SetCameraEnabled(false);
}

void GameplayCamera::OnDestroy() {
    if (Camera* camera = GetCamera()) camera->targetTexture = nullptr;
}

}  // namespace vora
