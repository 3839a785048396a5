/*
 * Stores a pack's star counts and lock state, refreshes the optional counter, then shows or hides
 * the whole object.
 */
#include "progression/screens/level_pack_stars.hpp"

#include "engine/runtime/scene_object.hpp"
#include "ui/utils/int_counter.hpp"

namespace vora {

void LevelPackStars::SetData(int stars, int totalStars, bool unlocked) {
    stars_ = stars;
    totalStars_ = totalStars;
    unlocked_ = unlocked;
    if (counter) {
        counter->SetValue1(stars);
        counter->SetValue2(totalStars);
    }
    // An unlocked pack with 0 of 30 stars shows; 0 of 0 hides.
    Object().SetActive(Visible());
}

}  // namespace vora
