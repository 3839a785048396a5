#pragma once
// The bar of tab toggles along the bottom. Compact and see-through on the gameplay screen, and
// slid out of view while hidden.
#include "engine/render/color.hpp"
#include "framework/views/scene_view.hpp"

namespace vora {

class UiImage;

/// The bottom bar.
class BottomBar : public SceneView {
public:
    static constexpr float kMenuHeight = 360.0f;
    static constexpr float kGameplayHeight = 260.0f;
    static constexpr float kHiddenY = -600.0f;
    static constexpr float kDuration = 0.1f;

    UiImage* background = nullptr;
    bool isGameplay = false;
    bool isVisible = true;
    /// The background's colour when the bar was created.
    Color normalColor = Color::White();
    /// The background in gameplay mode: white, alpha 0.15.
    static constexpr Color gameplayColor{255, 255, 255, 38};

    /// Enters gameplay mode on a later frame unless `immediate`; leaves it at once.
    void SetGameplayMode(bool gameplay, bool immediate = false);
    void SetVisible(bool visible);
    /// Tweens height, position and background colour to the current state.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }
};

}  // namespace vora
