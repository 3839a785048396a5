#pragma once
// A pack's card face: number, title, levels done of all, stars, progress bar, medal, gift and the
// locked look. While a pack reward is pending (refresh paused) the unlock look, the medal and the
// gift keep their state, so the reward sequence can reveal them.
#include <string>

#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "framework/views/scene_view.hpp"
#include "progression/screens/level_pack_medal.hpp"

namespace vora {

class IntCounter;
class LevelPackNumber;
class LevelPackStars;
class RectTransform;
class SceneObject;
class UiImage;
class UiText;

/// The face of a pack card.
class LevelPackInfoView : public SceneView {
public:
    /// Share of the pack colour in the locked background.
    static constexpr float kLockedTint = 0.2f;

    Color disabledColor = Color::White();
    LevelPackNumber* levelPackNumber = nullptr;
    UiText* title = nullptr;
    IntCounter* levelsCounter = nullptr;
    LevelPackStars* stars = nullptr;
    UiImage* background = nullptr;
    /// The fill of the progress bar; its width follows the share of completed levels.
    RectTransform* progressBar = nullptr;
    LevelPackMedal* medal = nullptr;
    SceneObject* gift = nullptr;  ///< may be absent
    Color backgroundColor = Color::White();

    /// Asks the mediator to refresh: the view became active or got a new pack.
    Signal<> OnRefresh;

    /// Fills the card with a pack: numeral, title text, level count, star total and colour.
    void SetData(int packID, const std::string& titleText, int numLevels, int totalStars, Color color);
    /// The pack id shown (the numeral minus 1).
    int PackID() const;
    /// Applies the pack's progress; the unlock look, medal and gift wait while paused.
    void SetProgress(int levelsCompleted, int starsCollected, bool unlocked);
    /// Shows the stroke of the current pack.
    void SetCurrent(bool current);
    /// Pauses the unlock look, medal and gift; clearing applies them at once.
    void SetRefreshPaused(bool paused);

    bool Unlocked() const { return unlocked_; }
    int LevelsCompleted() const { return levelsCompleted_; }
    int StarsCollected() const { return starsCollected_; }
    int TotalLevels() const { return totalLevels_; }
    int TotalStars() const { return totalStars_; }
    bool RefreshPaused() const { return refreshPaused_; }
    /// The medal the progress earns (None while levels are left).
    LevelPackMedalType EarnedMedal() const;

protected:
    void OnEnable() override { OnRefresh.Dispatch(); }
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void ApplyLook();

    bool unlocked_ = false;
    int levelsCompleted_ = 0;
    int starsCollected_ = 0;
    int totalLevels_ = 0;
    int totalStars_ = 0;
    bool refreshPaused_ = false;
};

/// The locked card colour: `disabled` moved `t` of the way towards `color`.
Color BlendColor(Color disabled, Color color, float t);

}  // namespace vora
