#pragma once
// A pack's card face: number, title, levels done of all, stars, progress bar, medal, gift and the
// locked look. While a pack reward is pending (refresh paused) the unlock look, the medal and the
// gift keep the state they last showed for the card's pack, so the reward sequence can reveal them.
#include <string>
#include <vector>

#include "engine/di/signal.hpp"
#include "engine/render/color.hpp"
#include "framework/views/scene_view.hpp"
#include "progression/screens/level_pack_medal.hpp"

namespace vora {

class Graphic;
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
    /// How far the numeral's plate moves from the card colour away from the ink.
    static constexpr float kPlateShade = 0.45f;

    Color disabledColor = Color::White();
    LevelPackNumber* levelPackNumber = nullptr;
    UiText* title = nullptr;
    IntCounter* levelsCounter = nullptr;
    LevelPackStars* stars = nullptr;
    UiImage* background = nullptr;
    /// The fill of the progress bar; its width follows the share of completed levels.
    RectTransform* progressBar = nullptr;
    /// The face is mirrored: the progress bar fills from the right.
    bool rightToLeft = false;
    LevelPackMedal* medal = nullptr;
    SceneObject* gift = nullptr;  ///< may be absent
    Color backgroundColor = Color::White();
    /// Texts and icons drawn on the card's colour: they take the ink that reads on it (white on dark
    /// cards, dark on light ones), keeping their own alpha.
    std::vector<Graphic*> inked;
    /// The plate behind the numeral: darkens under white ink, lightens under dark ink.
    UiImage* numberPlate = nullptr;
    /// The track under the progress bar's fill, shaded like the plate.
    UiImage* progressTrack = nullptr;
    /// The star icon keeps `starColor` where that stands out from the card, else takes the ink.
    UiImage* starIcon = nullptr;
    Color starColor = Color::White();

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
    /// The ink the card's texts show in.
    Color Ink() const { return ink_; }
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
    /// The pack whose look the card shows (-1 before the first).
    int lookPack_ = -1;
    Color ink_ = Color::White();
};

/// The locked card colour: `disabled` moved `t` of the way towards `color`.
Color BlendColor(Color disabled, Color color, float t);

}  // namespace vora
