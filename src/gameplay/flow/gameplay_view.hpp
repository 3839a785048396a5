#pragma once
// The gameplay tab: the picture of the gameplay scene, with touches forwarded into it. Between
// levels the picture fades out as the load starts and back in once the new scene shows, so the
// solved board never stands in for the next level.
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
    /// Seconds of the fade out at a load's start and of the fade in of the new level.
    static constexpr float kFadeOutSeconds = 0.12f;
    static constexpr float kFadeInSeconds = 0.2f;

    /// The tab is shown: the camera draws.
    virtual void Activate();
    /// The tab is hidden: the camera stops drawing.
    virtual void Deactivate();
    /// Finds the new scene's camera and shows its picture, fading it in.
    void Refresh();
    /// A level starts loading: the shown picture fades out.
    void FadeOut();
    /// The picture's opacity, 0..1.
    float PictureAlpha() const { return alpha_; }
    /// Whether the picture is fading in or out.
    bool Fading() const { return alpha_ != target_; }

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
    /// Shows the camera's picture again when it was made anew (the screen changed size).
    void LateUpdate() override;
    /// Moves the picture's opacity towards where the fade is heading.
    void Update() override;

private:
    GameplayCamera* Camera() const;
    void ApplyAlpha();

    std::weak_ptr<const void> cameraToken_;
    float alpha_ = 1.0f;
    float target_ = 1.0f;
};

/// Builds the gameplay tab under `parent` (which fills the tab's place): a nested canvas with the
/// forwarding raycaster and a picture kept at the size of `mainCanvas`.
GameplayView& CreateGameplayTabView(SceneObject& parent, RectTransform* mainCanvas);

}  // namespace vora
