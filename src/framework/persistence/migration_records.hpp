#pragma once
// The current layouts of the skins and level-packs records, as far as the save
// migration edits them. Member names and order match the records the skins and
// level-packs models keep, so a record read and written here keeps every member.
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace vora {

/// The skins record ("Skins.Save") as the migration writes it.
struct SkinsSaveLayout {
    /// Unlocked skin ids in order of unlocking, without duplicates; "default" is never stored.
    std::vector<std::string> unlockedSkins;
    /// Active skin id per category; missing entries count as "default".
    std::vector<std::string> activeSkins;

    /// Adds the id unless it is "default" or already there.
    void UnlockSkin(const std::string& id);
    /// Makes the id active in the category, padding the list with "default" up to it.
    void SetActiveSkin(int categoryIndex, const std::string& id);

    VORA_JSON(SkinsSaveLayout, unlockedSkins, activeSkins)
};

/// One level of the level-packs record.
struct LevelSaveLayout {
    int stars = -1;  ///< -1 never completed
    int rewardStarsClaimed = 0;

    bool IsCompleted() const { return stars >= 0; }

    VORA_JSON(LevelSaveLayout, stars, rewardStarsClaimed)
};

/// One pack of the level-packs record.
struct LevelPackSaveLayout {
    std::vector<LevelSaveLayout> levels;
    bool isUnlocked = false;
    bool rewardClaimed = false;
    bool rewardDoubled = false;

    VORA_JSON(LevelPackSaveLayout, levels, isUnlocked, rewardClaimed, rewardDoubled)
};

/// The level-packs record ("LevelPacks.Save") as the migration writes it.
struct LevelPacksSaveLayout {
    std::vector<LevelPackSaveLayout> packs;

    VORA_JSON(LevelPacksSaveLayout, packs)
};

}  // namespace vora
