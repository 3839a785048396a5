#pragma once
// A level of the open pack: its number, the lock of a locked level, the marker of the loaded level
// and the star pattern. A won level carries a tick, the levels open but not yet won (the next to
// play) sit on a lit face, a locked one shows only its lock on a dark plate. Pressing an unlocked
// level plays it and switches to the gameplay tab.
#include "engine/core/event.hpp"
#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "framework/views/vora_button.hpp"
#include "framework/views/vora_button_mediator.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/screens/level_pack_navigation.hpp"
#include "progression/screens/level_pack_screen_events.hpp"

namespace vora {

class LevelButtonStars;
class SceneObject;
class UiImage;
class UiText;

/// One level's button in a pack's level list.
class LevelButton : public VoraButton {
public:
    UiText* number = nullptr;
    SceneObject* normalGO = nullptr;
    SceneObject* lockGO = nullptr;
    SceneObject* activeGO = nullptr;
    /// The tick of a won level.
    SceneObject* wonGO = nullptr;
    /// The face of an unlocked level and its colours: lit while the level waits to be won.
    UiImage* face = nullptr;
    Color faceColor;
    Color nextFaceColor;
    Color numberColor;
    Color nextNumberColor;
    /// The missing stars' tint on the plain and on the lit face.
    Color unearnedStarColor;
    Color nextUnearnedStarColor;
    LevelButtonStars* stars = nullptr;
    int packID = -1;
    int levelID = -1;
    /// The number's local y when the button has star slots.
    float startNumberPosition = 0.0f;
    /// Asks the mediator to refresh the button.
    Signal<> OnRefresh;

    /// Shows a level with `totalStars` star slots (a centred number without slots).
    void SetData(int pack, int level, int totalStars);
    /// Applies the lock, the win, the loaded-level marker and the collected stars.
    void Refresh(bool unlocked, bool won, bool active, int collectedStars);
    bool Unlocked() const { return unlocked_; }
    bool Won() const { return won_; }
    /// Shakes the button sideways: the answer to a press on a locked level.
    void Shake();
    /// Seconds and canvas units of the shake.
    static constexpr float kShakeSeconds = 0.4f;
    static constexpr float kShakeDistance = 18.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    bool unlocked_ = false;
    bool won_ = false;
    bool shaking_ = false;
    float shakeFrom_ = 0.0f;
    float shake_ = 0.0f;
};

/// Plays the pressed level.
class LevelButtonMediator : public VoraButtonMediator<LevelButton> {
public:
    /// Wait between loading the level and switching tabs.
    static constexpr double kTabDelay = 0.05;
    /// Wait between switching tabs and closing the level list.
    static constexpr double kHideDelay = 0.2;

    LevelPacksModel* levelPacksModel = nullptr;
    HideLevelPackSignal* hideLevelPack = nullptr;
    ILevelPackNavigation* navigation = nullptr;
    LevelPackScreenEvents* events = nullptr;
    VORA_INJECT_DERIVED(VoraButtonMediator<LevelButton>, levelPacksModel, hideLevelPack, navigation, events)

    void OnRegister() override;
    void OnRemove() override;
    void OnClick() override;

private:
    void Refresh();

    ConnectionGroup connections_;
};

}  // namespace vora
