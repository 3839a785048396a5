#pragma once
// The gameplay tab: the picture of the gameplay scene, with touches forwarded into it.
#include "engine/scene/raw_image.hpp"
#include "engine/scene/rect_transform.hpp"
#include "framework/views/scene_view.hpp"
#include "gameplay/flow/gameplay_camera.hpp"
#include "gameplay/flow/gameplay_raycaster.hpp"

namespace vora {

/// Shows the gameplay scene's camera picture while the tab is active.
class GameplayView : public SceneView {
public:
    RawImage* rawImage = nullptr;
    GameplayRaycaster* gameplayRaycaster = nullptr;
    /// The camera of the shown scene, found at refresh.
    GameplayCamera* gameplayCamera = nullptr;
    bool isActive = true;

    /// The tab is shown: the camera draws.
    virtual void Activate();
    /// The tab is hidden: the camera stops drawing.
    virtual void Deactivate();
    /// Finds the new scene's camera and shows its picture.
    void Refresh();

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
    /// Shows the camera's picture again when it was made anew (the screen changed size).
    void LateUpdate() override;

private:
    GameplayCamera* Camera() const;
    std::weak_ptr<const void> cameraToken_;
};

/// Builds the gameplay tab under `parent` (which fills the tab's place): a nested canvas with the
/// forwarding raycaster and a picture kept at the size of `mainCanvas`.
GameplayView& CreateGameplayTabView(SceneObject& parent, RectTransform* mainCanvas);

}  // namespace vora
