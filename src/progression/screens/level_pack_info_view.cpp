/*
 * Shows a pack's identity and progress on its card. SetData stores the totals and colour, then
 * signals for a refresh, and SetProgress stores the counts and updates the counter, bar and stars
 * straight away. The medal, gift, lock and colours go through ApplyLook, which a pause holds back.
 * The pack id lives in the numeral, so PackID reads it back from there.
 */
#include "progression/screens/level_pack_info_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "progression/screens/level_pack_number.hpp"
#include "progression/screens/level_pack_stars.hpp"
#include "ui/kit/panel_palette.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/utils/int_counter.hpp"
#include "ui/utils/roman_int.hpp"

namespace vora {

Color BlendColor(Color disabled, Color color, float t) {
    auto mix = [t](uint8_t a, uint8_t b) {
        // The float difference may be negative, so darkening works too: from 100 towards 200 at
        // 0.2 gives 120, and from 200 towards 100 gives 180.
        return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    return {mix(disabled.r, color.r), mix(disabled.g, color.g), mix(disabled.b, color.b),
            mix(disabled.a, color.a)};
}

void LevelPackInfoView::SetData(int packID, const std::string& titleText, int numLevels, int totalStars,
                                Color color) {
    // The numeral counts from 1, so pack 0 is stored as 1 and PackID subtracts it again.
    if (levelPackNumber && levelPackNumber->romanInt) levelPackNumber->romanInt->SetValue(packID + 1);
    if (title) SetTextKey(*title, titleText);
    totalLevels_ = numLevels;
    totalStars_ = totalStars;
    if (levelsCounter) levelsCounter->SetValue2(numLevels);
    if (stars) stars->SetTotalStars(totalStars);
    backgroundColor = color;
    // Dispatched last, because a listener that answers with SetProgress needs the new id, totals
    // and colour.
    OnRefresh.Dispatch();
}

int LevelPackInfoView::PackID() const {
    return levelPackNumber && levelPackNumber->romanInt ? levelPackNumber->romanInt->Value() - 1 : -1;
}

LevelPackMedalType LevelPackInfoView::EarnedMedal() const {
    if (levelsCompleted_ < totalLevels_) return LevelPackMedalType::None;
    // With all 10 levels done, 25 of 30 stars earn silver and 30 earn gold.
    return starsCollected_ < totalStars_ ? LevelPackMedalType::Silver : LevelPackMedalType::Gold;
}

void LevelPackInfoView::SetProgress(int levelsCompleted, int starsCollected, bool unlocked) {
    levelsCompleted_ = levelsCompleted;
    starsCollected_ = starsCollected;
    unlocked_ = unlocked;
    if (levelsCounter) levelsCounter->SetValue1(levelsCompleted);
    if (progressBar) {
        // 3 of 12 levels fill 0.25 of the track, from 0 to 0.25, or from 0.75 to 1 when mirrored.
        // A pack without levels shows an empty bar instead of dividing by zero.
        const float fill = totalLevels_ > 0
                               ? std::clamp(static_cast<float>(levelsCompleted) / totalLevels_, 0.0f, 1.0f)
                               : 0.0f;
        if (rightToLeft) {
            progressBar->SetAnchorMin({1 - fill, progressBar->AnchorMin().y});
            progressBar->SetAnchorMax({1, progressBar->AnchorMax().y});
        } else {
            progressBar->SetAnchorMax({fill, progressBar->AnchorMax().y});
        }
    }
    if (stars) stars->SetStars(starsCollected);
    // A paused card keeps the look it had; a card that never had one for this pack (the level list's
    // own card filled while paused) takes the current one, so it never shows half a face.
    if (!refreshPaused_ || lookPack_ != PackID()) ApplyLook();
}

void LevelPackInfoView::SetCurrent(bool current) {
    if (levelPackNumber) levelPackNumber->SetActive(current);
}

void LevelPackInfoView::SetRefreshPaused(bool paused) {
    refreshPaused_ = paused;
    // SetProgress keeps storing counts during a pause, so the look applied here uses the latest
    // ones.
    if (!paused) ApplyLook();
}

void LevelPackInfoView::ApplyLook() {
    // Remembering the pack lets a later paused SetProgress tell a refilled card from one whose
    // look must stay.
    lookPack_ = PackID();
    if (medal) medal->SetMedalType(EarnedMedal());
    if (gift) gift->SetActive(levelsCompleted_ < totalLevels_);
    if (stars) stars->SetUnlocked(unlocked_);
    if (levelPackNumber) levelPackNumber->SetUnlocked(unlocked_);
    const Color shown = unlocked_ ? backgroundColor : BlendColor(disabledColor, backgroundColor, kLockedTint);
    if (background) background->color = shown;
    // The ink follows the colour actually shown, so a locked card gets ink for its blended
    // background. The plate and star icon below depend on it.
    ink_ = InkOn(shown);
    for (Graphic* graphic : inked)
        if (graphic) graphic->color = ink_.WithAlpha(graphic->color.a);
    // Opaque, so the current pack's stroke behind it shows only around it.
    const Color plate =
        MixOpaque(shown, ink_ == Color::White() ? Color::Black() : Color::White(), kPlateShade);
    if (numberPlate) numberPlate->color = plate;
    if (progressTrack) progressTrack->color = plate;
    // Icons need 3:1 against the card to stay visible.
    if (starIcon) starIcon->color = ContrastRatio(starColor, shown) >= 3.0f ? starColor : ink_;
}

}  // namespace vora
