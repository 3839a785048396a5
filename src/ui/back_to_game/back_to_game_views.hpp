#pragma once
// The back-to-game notice: a panel over the menus that slides up from behind the bottom bar and
// fades in (Show), or slides down and fades out (Hide), and its two buttons: the panel's button
// back to the level and its close button.
#include "engine/di/mediation_binder.hpp"
#include "framework/views/scene_view.hpp"
#include "framework/views/vora_button.hpp"

namespace vora {

class CanvasGroup;
class RectTransform;

/// The notice's panel; its object carries a CanvasGroup and a RectTransform.
class BackToGameView : public SceneView {
public:
    /// Seconds of an animated show or hide.
    static constexpr float DURATION = 0.25f;
    /// How far below its place the hidden panel waits, canvas units.
    static constexpr float kHiddenDrop = 300.0f;

    /// Slides in to its place and fades in; takes touches.
    void Show(bool animate = true);
    /// Slides down and fades out; lets touches through.
    void Hide(bool animate = true);
    /// True from a Show until the next Hide.
    bool Shown() const { return shown_; }

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
    void OnDestroy() override;

private:
    void Animate(float y, float alpha, bool showing, bool animate);

    float startY_ = 0.0f;
    bool cached_ = false;
    bool shown_ = false;
};

/// Takes the player back to the level.
class BackToGameButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

/// Closes the notice.
class CloseBackToGameButton : public VoraButton {
protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
