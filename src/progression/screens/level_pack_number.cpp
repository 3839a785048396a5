/*
 * Shows either the numeral or the lock, and switches the stroke independently of them; parts that
 * are not set are skipped.
 */
#include "progression/screens/level_pack_number.hpp"

#include "engine/runtime/scene_object.hpp"
#include "ui/utils/roman_int.hpp"

namespace vora {

void LevelPackNumber::SetUnlocked(bool unlocked) {
    if (romanInt) romanInt->Object().SetActive(unlocked);
    if (lockGO) lockGO->SetActive(!unlocked);
}

void LevelPackNumber::SetActive(bool active) {
    if (stroke) stroke->SetActive(active);
}

}  // namespace vora
