#pragma once
// The saved progress through the packs ("LevelPacks.Save"). Lists grow on demand:
// looking up a pack or level id of 0 or more appends fresh records up to it, so the
// save holds as many records as ids were touched, not as many as the configuration.
#include <vector>

#include "engine/core/json.hpp"
#include "puzzle/level_config.hpp"

namespace vora {

/// Progress of one level.
struct LevelSaveData {
    /// Best star count earned; -1 never completed.
    int stars = -1;
    /// How many of the stars were already paid out as currency.
    int rewardStarsClaimed = 0;

    int Stars() const { return stars; }
    void SetStars(int value) { stars = value; }
    /// Completed once with any star count (0 or more).
    bool IsCompleted() const { return stars >= 0; }
    /// Run by the JSON mapping after reading: counts a level can hold, so sums stay small.
    void CheckJsonRead() const {
        CheckJsonRange(stars, -1, kMaxLevelStars, "stars");
        CheckJsonRange(rewardStarsClaimed, 0, kMaxLevelStars, "rewardStarsClaimed");
    }

    VORA_JSON(LevelSaveData, stars, rewardStarsClaimed)
};

/// Progress of one pack.
struct LevelPackSaveData {
    std::vector<LevelSaveData> levels;
    /// Pack 0 counts as unlocked whatever this says.
    bool isUnlocked = false;
    /// The completion reward was claimed.
    bool rewardClaimed = false;
    /// The completion reward was paid a second time (its double).
    bool rewardDoubled = false;

    /// The record of `levelID`, created (with its predecessors) when missing; none for a negative id.
    /// The pointer stays valid until this pack's list grows again.
    LevelSaveData* GetLevel(int levelID);
    int NumLevels() const { return static_cast<int>(levels.size()); }

    VORA_JSON(LevelPackSaveData, levels, isUnlocked, rewardClaimed, rewardDoubled)
};

/// Progress of every pack touched so far, by pack id.
struct LevelPacksSave {
    std::vector<LevelPackSaveData> packs;

    /// The record of `packID`, created (with its predecessors) when missing; none for a negative id.
    /// The pointer stays valid until the pack list grows again.
    LevelPackSaveData* GetPack(int packID);
    int NumPacks() const { return static_cast<int>(packs.size()); }

    VORA_JSON(LevelPacksSave, packs)
};

}  // namespace vora
