#pragma once
// The gameplay tab's buttons and the prompt after a win. The buttons pop up into place while the
// gameplay tab shows a level still being played and drop away otherwise; the continue prompt (with
// the full-screen continue button) shows while the level is won and no window is open (the result
// window has its own continue button, and the prompt's text would read beside it).
#include "framework/views/scene_view.hpp"

namespace vora {

class RectTransform;
class SceneObject;

/// The heads-up display's buttons and continue prompt.
class GameplayUIView : public SceneView {
public:
    /// Anchored y of the shown and of the hidden buttons, canvas units: the shown band's foot
    /// keeps a finger's gap over the bottom bar, so the board above it gets the rest.
    static constexpr float kShownY = 112.0f;
    static constexpr float kHiddenY = -50.0f;
    static constexpr float kDuration = 0.25f;

    /// Holds the gameplay buttons.
    RectTransform* buttons = nullptr;
    /// Shown while the level is won and no window is open.
    SceneObject* continuePrompt = nullptr;
    /// The gameplay tab is shown.
    bool gameplayTab = false;
    /// The current level is won.
    bool gameplayWon = false;
    /// A window is open over the screens.
    bool windowOpen = false;

    /// Shows or hides the buttons and the prompt for the current state.
    void Refresh();
    /// Shows or hides only the prompt, leaving the buttons where they are.
    void RefreshPrompt();
    /// Pops the buttons up into place; nothing while the level is won.
    void Show();
    /// Drops the buttons away.
    void Hide();

protected:
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void MoveButtons(float scale, float y);
};

}  // namespace vora
