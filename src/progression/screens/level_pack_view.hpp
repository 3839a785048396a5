#pragma once
// The level list of one pack: a panel that grows out of the pack's card, repeats the card at its
// top and fills with one button per level, a frame at a time. Closing it returns the buttons to
// their pool.
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/core/vora_mediator.hpp"
#include "framework/views/scene_view.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/screens/level_pack_screen_events.hpp"

namespace vora {

class LevelButton;
class LevelButtonFactory;
class RectTransform;
class ScrollView;
class SceneObject;

/// The level list panel; carries a LevelPackInfoView on the same object.
class LevelPackView : public SceneView {
public:
    /// Columns of the level grid and the size of one cell, in canvas units.
    static constexpr int kColumns = 5;
    static constexpr float kCellSize = 190.0f;
    /// Closest the rows come together when the list is longer than its viewport: rows are spread
    /// so that the viewport shows whole rows and half of the next one, which says the list scrolls.
    static constexpr float kMinRowPitch = 180.0f;
    /// Distance between rows for a viewport `viewportHeight` tall holding `rows` rows.
    static float RowPitch(float viewportHeight, int rows);
    /// The grid reads right to left: the first level of a row is on the right.
    bool rightToLeft = false;
    /// Fade-in of each button as the list fills.
    static constexpr float kButtonFade = 0.2f;

    RectTransform* levelButtonsContainer = nullptr;
    ScrollView* scrollRect = nullptr;
    SceneObject* gift = nullptr;  ///< placed after the last level button
    LevelButtonFactory* factory = nullptr;
    std::vector<LevelButton*> levelButtons;
    bool isPackCompleted = false;
    float endY = 0.0f;
    /// Distance between the rows of the shown list.
    float rowPitch = kCellSize;

    /// Shows the panel growing from world height `posY`; hides at once first when shown.
    void Show(float posY, bool animate = true);
    /// Hides the panel; false when it was not shown.
    bool Hide(bool animate = true);
    /// Adds the buttons and fills the list with them over the next frames.
    void SetLevelButtons(const std::vector<LevelButton*>& buttons);
    void SetPackCompleted(bool completed) { isPackCompleted = completed; }
    bool IsShown() const { return isShown_; }
    /// True while the list is still being filled.
    bool IsFilling() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Spreads the rows again when the viewport's height changed (the window was resized).
    void LateUpdate() override;
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    Routine Fill(std::vector<LevelButton*> buttons);
    /// Sizes the content for the buttons and the gift and sets the rows' spread for the viewport.
    void LayOutRows();
    /// Puts `object` in the grid's cell `index`.
    void Place(SceneObject& object, int index) const;
    /// The panel's resting anchored height: where it was authored when it stretches between the
    /// bars, else half its own height above its anchor.
    float RestY() const;
    void KillTweens();

    RectTransform* rect_ = nullptr;
    float authoredY_ = 0.0f;
    /// The viewport height the rows were spread for.
    float laidOutHeight_ = -1.0f;
    std::weak_ptr<const void> factoryToken_;
    RoutineHandle fillRoutine_;
    bool filling_ = false;
    bool isShown_ = true;
};

/// Opens and closes the level list on the pack signals.
class LevelPackMediator : public VoraMediator<LevelPackView> {
public:
    LevelPacksModel* levelPacksModel = nullptr;
    LevelPacksConfig* levelPacksConfig = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    HideLevelPackSignal* hideLevelPack = nullptr;
    LevelPackScreenEvents* events = nullptr;
    VORA_INJECT_DERIVED(VoraMediator<LevelPackView>, levelPacksModel, levelPacksConfig, showLevelPack,
                        hideLevelPack, events)

    void OnRegister() override;
    void OnRemove() override { connections_.Clear(); }

private:
    void OnShow(int packID);

    ConnectionGroup connections_;
};

}  // namespace vora
