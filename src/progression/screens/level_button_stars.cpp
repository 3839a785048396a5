/*
 * Draws a star count in two ways from one call. SetStars first picks a named whole-pattern sprite,
 * then lays out and colours the separate slot images, and last applies the pattern to the single
 * image if there is one. Both read the same two numbers.
 */
#include "progression/screens/level_button_stars.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/ui_image.hpp"

namespace vora {

void LevelButtonStars::SetStars(int stars, int totalStars) {
    stars_ = stars;
    totalStars_ = totalStars;
    // A pair outside the table, such as 4 slots in total, keeps the empty sprite and name.
    const Sprite* sprite = &empty;
    pattern_ = "empty";
    auto pick = [&](const Sprite& s, const char* name) {
        sprite = &s;
        pattern_ = name;
    };
    if (totalStars == 3) {
        if (stars == 0) pick(variant000, "variant000");
        if (stars == 1) pick(variant100, "variant100");
        if (stars == 2) pick(variant110, "variant110");
        if (stars == 3) pick(variant111, "variant111");
    } else if (totalStars == 2) {
        if (stars == 0) pick(variant00, "variant00");
        if (stars == 1) pick(variant10, "variant10");
        if (stars == 2) pick(variant11, "variant11");
    } else if (totalStars == 1) {
        if (stars == 0) pick(variant0, "variant0");
        if (stars == 1) pick(variant1, "variant1");
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UiImage* slot = slots[i];
        if (!slot) continue;
        const int index = static_cast<int>(i);
        slot->Object().SetActive(index < totalStars);
        const bool earned = index < stars;
        slot->sprite = earned ? earnedSprite : unearnedSprite;
        slot->color = earned ? earnedColor : unearnedColor;
        // Centres only the slots in use: three sit at -1, 0 and 1 times the spacing, two at -0.5
        // and 0.5.
        if (auto* rt = slot->Object().GetComponent<RectTransform>())
            rt->SetAnchoredPosition(
                {(static_cast<float>(index) - static_cast<float>(totalStars - 1) / 2.0f) * slotSpacing,
                 0.0f});
    }
    if (!image) return;
    image->sprite = *sprite;
    // The empty pattern is drawn fully transparent.
    image->SetAlpha(sprite == &empty ? 0.0f : 1.0f);
}

}  // namespace vora
