/*
 * Copies one pack's values into the window's widgets, skipping absent ones, and hands the pack id
 * to both unlock buttons, whose mediators dispatch that id on a press.
 */
#include "economy/packs/level_pack_locked_window.hpp"

#include <string>
#include <utility>

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_image.hpp"
#include "engine/scene/ui_text.hpp"
#include "framework/utils/roman_numbers.hpp"
#include "ui/kit/panel_palette.hpp"

namespace vora {

void LevelPackLockedWindow::SetData(int packID, Color color, int price, bool unlockWithProgression,
                                    const std::string& titleText) {
    packID_ = packID;
    if (title) {
        // Appended piece by piece: GCC 12 warns falsely on a literal + string sum here (-Wrestrict).
        std::string text = "(";
        // Ids count from 0 and shown numbers from 1, so packID 1 gives "(II) " before the title.
        text.append(RomanNumbers::ArabicToRoman(packID + 1)).append(") ").append(titleText);
        title->text = std::move(text);
    }
    if (background) background->color = color.WithAlpha(255);
    if (lockIcon) lockIcon->color = InkOn(color.WithAlpha(255));
    if (currencyButton) {
        currencyButton->packID = packID;
        if (currencyButton->priceText) currencyButton->priceText->text = std::to_string(price);
    }
    if (adButton) adButton->packID = packID;
    // Exactly one of the two texts stays active, which matters because the template gives both the
    // same place.
    if (progressText) progressText->SetActive(unlockWithProgression);
    if (noProgressText) noProgressText->SetActive(!unlockWithProgression);
}

}  // namespace vora
