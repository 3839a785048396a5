#pragma once
// The highlight behind the active tab toggle: one look for the menus (menuGO) and a compact one
// for the gameplay screen (gameplayGO). Shown by scaling and fading its own object.
#include "engine/runtime/behaviour.hpp"

namespace vora {

class CanvasGroup;
class SceneObject;

/// Highlight behind a tab toggle.
class TabActiveBg : public Behaviour {
public:
    SceneObject* menuGO = nullptr;
    SceneObject* gameplayGO = nullptr;

    /// Scales to 1 (OutBack) and fades in, both over `duration`.
    void Show(float duration);
    /// Scales to 0 over `scaleDuration` and fades out over `fadeDuration`.
    void Hide(float scaleDuration, float fadeDuration);
    /// Shows menuGO outside gameplay mode and gameplayGO in it.
    void SetGameplayMode(bool isGameplay);
    /// The canvas group of its own object, or none.
    CanvasGroup* Group() const;

protected:
    void OnDestroy() override;

private:
    void StopTweens();
};

}  // namespace vora
