#pragma once
// The player's progress through the packs: which packs are unlocked, the best stars
// of every level, the stars already paid out and the claimed pack rewards, saved
// under "LevelPacks.Save". From these it derives the current level (where play
// resumes) and the level after a won one.
//
// The save is loaded when the model is made; the pack configuration, the unlock
// policy and the unlock signal are injected afterwards, before the first query.
#include <functional>
#include <optional>
#include <string>

#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "framework/persistence/json_cloud_save.hpp"
#include "framework/utils/tuple.hpp"
#include "progression/packs/level_packs_config.hpp"
#include "progression/packs/level_packs_save.hpp"
#include "progression/packs/level_packs_signals.hpp"
#include "progression/packs/pack_unlock_policy.hpp"

namespace vora {

/// Progress through the level packs.
class LevelPacksModel : public JSONCloudSave<LevelPacksSave> {
public:
    using Level = Tuple<int, int>;

    static constexpr const char* kSaveKey = "LevelPacks.Save";

    /// Loads the save from `store` (which must outlive the model) and unlocks pack 0.
    explicit LevelPacksModel(PreferencesStore& store);

    LevelPacksConfig* levelPacksConfig = nullptr;
    IPackUnlockPolicy* unlockPolicy = nullptr;
    LevelPackUnlockedSignal* levelPackUnlocked = nullptr;
    VORA_INJECT(levelPacksConfig, unlockPolicy, levelPackUnlocked)

    /// A level was completed (pack id, level id).
    Signal<int, int> OnLevelCompleted;
    /// A pack was unlocked (pack id).
    Signal<int> OnPackUnlocked;
    /// The current level as it was before the last merge.
    std::optional<Level> oldCurrentLevel;

    // --- queries (they lengthen the save in memory for the ids they touch) ---

    /// True for pack 0, otherwise the saved flag.
    bool IsPackUnlocked(int packID);
    /// True for level 0; otherwise the pack has levels and the previous level is completed.
    bool IsLevelUnlocked(int packID, int levelID);
    bool IsLevelCompleted(int packID, int levelID);
    /// Best stars of the level, 0 when never completed.
    int NumCollectedStars(int packID, int levelID);
    /// Over the pack's saved levels.
    int NumCollectedStars(int packID);
    /// Over every saved pack.
    int NumCollectedStars();
    /// The unbroken run of completed levels from level 0 of the pack.
    int NumCompletedLevels(int packID);
    /// Over the saved packs in order, up to the first pack without a completed level.
    int NumCompletedLevels();
    bool IsRewardClaimed(int packID);
    bool IsRewardDoubled(int packID);
    int GetLevelRewardClaimed(int packID, int levelID);

    /// The first unlocked pack with levels left to complete; else the pack before the first locked
    /// one; else the last saved pack.
    int CurrentPack();
    /// The first level of the pack not completed; the last level when all are.
    int CurrentLevel(int packID);
    /// Where play resumes; none when it names no configured level.
    std::optional<Level> CurrentLevel();
    /// The level after the given one, skipping locked packs; none after the last one.
    std::optional<Level> NextLevel(int packID, int levelID);
    std::optional<Level> NextLevel(const Level& level) { return NextLevel(level.first(), level.second()); }
    bool IsLevelLastInPack(int packID, int levelID) const;
    bool IsLevelLastInPack(const Level& level) const {
        return IsLevelLastInPack(level.first(), level.second());
    }

    // --- changes (each saves) ---

    /// Keeps the best stars and, after the last level of a pack, unlocks the next pack; writes the
    /// record at once (one store transaction, not the deferred write), then notifies. When the write
    /// fails the error is logged and the deferred write tries again.
    void SetLevelCompleted(int packID, int levelID, int stars);
    /// Raises the paid-out stars to `stars`; returns how much they grew.
    int SetLevelRewardClaimed(int packID, int levelID, int stars);
    /// SetLevelRewardClaimed and its payment as one durable step: when the paid-out stars grow,
    /// `pay(grown)` writes the payment to the same store and the save is written at once, both in one
    /// store transaction, so the stored claim and the stored payment change together whenever the
    /// process stops. Returns the growth; 0 when nothing grew or the step could not be stored (the
    /// claim then stays as it was and the store holds neither).
    int ClaimLevelReward(int packID, int levelID, int stars, const std::function<void(int grown)>& pay);
    /// Unlocks a locked pack, notifies and dispatches LevelPackUnlockedSignal.
    void UnlockPack(int packID);
    void SetRewardClaimed(int packID);
    /// A locked pack's unlock and its price as one durable step: `pay` writes the spend to the same
    /// store and the record is written at once, both in one store transaction. True when the pack
    /// was unlocked now (then notified); false, with nothing paid, when it was unlocked already or
    /// does not exist, and false with neither stored when the step could not be stored.
    bool UnlockPackPaid(int packID, const std::function<void()>& pay);
    /// SetRewardClaimed and the reward's payment as one durable step (as UnlockPackPaid). True when
    /// claimed now; false when claimed already, or when it could not be stored (neither then).
    bool ClaimPackReward(int packID, const std::function<void()>& pay);
    /// The reward's second payment, once a pack and only after the claim, as one durable step. True
    /// when paid now.
    bool ClaimPackRewardDouble(int packID, const std::function<void()>& pay);
    /// Takes the better of every value from a cloud copy; true (and saved) when that moved the
    /// current level forward.
    bool Merge(const LevelPacksSave& cloud) override;

private:
    const LevelPacksConfig& Config() const;
    LevelSaveData* LevelRecord(int packID, int levelID);
    /// Marks a locked pack unlocked in memory; false when there is none or it is unlocked already.
    bool OpenPack(int packID);
    void NotifyPackUnlocked(int packID);
    /// Sets `flag` (false before) and writes the record together with `pay`; the flag goes back when
    /// the step was not stored. True when stored.
    bool StoreFlagWith(bool& flag, const std::function<void()>& pay, const std::string& what);
};

}  // namespace vora
