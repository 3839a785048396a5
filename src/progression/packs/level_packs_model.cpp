/*
 * Keeps the player's progress through the level packs in one save record and works out from it
 * what is unlocked, completed, current and next. Many queries also read the injected pack
 * configuration, and those that go through Config() throw until it is set. Changes are made in
 * memory first, then stored, and only then announced to listeners. Claims and paid unlocks share
 * one write with their payment and are undone in memory if that write fails, whereas a completed
 * level stays recorded and is saved again.
 */
#include "progression/packs/level_packs_model.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "framework/core/action_extensions.hpp"

namespace vora {
namespace {

/// True when `now` lies after `before`; a level that appears counts as progress.
bool IsLater(const std::optional<Tuple<int, int>>& now, const std::optional<Tuple<int, int>>& before) {
    if (!now) return false;
    if (!before) return true;
    // The pack decides first and the level only breaks a tie, so (1, 0) is later than (0, 9).
    if (now->first() != before->first()) return now->first() > before->first();
    return now->second() > before->second();
}

}  // namespace

LevelPacksModel::LevelPacksModel(PreferencesStore& store) : JSONCloudSave(store, kSaveKey) {
    // The first pack is open from the start, which gives a new player something to play and lets
    // CurrentPack rely on pack 0 being unlocked.
    save.GetPack(0)->isUnlocked = true;
    Save();
}

const LevelPacksConfig& LevelPacksModel::Config() const {
    if (!levelPacksConfig) throw GeneralError("LevelPacksModel is used before it was injected");
    return *levelPacksConfig;
}

// The result points into the save, so callers change progress by writing through it. They must
// handle null, which stands for a level without a record.
LevelSaveData* LevelPacksModel::LevelRecord(int packID, int levelID) {
    // A pack the pack file does not have (the puzzle of the day's number) has no record: the save
    // would otherwise grow a record for every pack up to it.
    if (levelPacksConfig && packID >= levelPacksConfig->NumPacks()) return nullptr;
    LevelPackSaveData* pack = save.GetPack(packID);
    return pack ? pack->GetLevel(levelID) : nullptr;
}

bool LevelPacksModel::IsPackUnlocked(int packID) {
    if (packID == 0) return true;
    const LevelPackSaveData* pack = save.GetPack(packID);
    return pack && pack->isUnlocked;
}

// Levels open one after another: the first is open in any pack, a later one once the level before
// it is completed.
bool LevelPacksModel::IsLevelUnlocked(int packID, int levelID) {
    if (levelID == 0) return true;
    if (Config().NumLevels(packID) <= 0) return false;
    return IsLevelCompleted(packID, levelID - 1);
}

bool LevelPacksModel::IsLevelCompleted(int packID, int levelID) {
    const LevelSaveData* level = LevelRecord(packID, levelID);
    return level && level->IsCompleted();
}

int LevelPacksModel::NumCollectedStars(int packID, int levelID) {
    const LevelSaveData* level = LevelRecord(packID, levelID);
    return level ? std::max(level->stars, 0) : 0;
}

int LevelPacksModel::NumCollectedStars(int packID) {
    const LevelPackSaveData* pack = save.GetPack(packID);
    if (!pack) return 0;
    int sum = 0;
    // A negative stored count adds nothing, and the saturating sum stays at the integer limit
    // instead of overflowing.
    for (const LevelSaveData& level : pack->levels) sum = SaturatingAdd(sum, std::max(level.stars, 0));
    return sum;
}

int LevelPacksModel::NumCollectedStars() {
    int sum = 0;
    for (int p = 0; p < save.NumPacks(); ++p) sum = SaturatingAdd(sum, NumCollectedStars(p));
    return sum;
}

// Counts the unbroken run of completed levels from the start of the pack. With levels 0, 1 and 3
// completed the result is 2, because the gap at level 2 ends the run.
int LevelPacksModel::NumCompletedLevels(int packID) {
    const LevelPackSaveData* pack = save.GetPack(packID);
    if (!pack) return 0;
    int run = 0;
    while (run < pack->NumLevels() && pack->levels[static_cast<size_t>(run)].IsCompleted()) ++run;
    return run;
}

int LevelPacksModel::NumCompletedLevels() {
    int sum = 0;
    for (int p = 0; p < save.NumPacks(); ++p) {
        const int completed = NumCompletedLevels(p);
        // A pack whose first level is not completed ends the count, so progress in packs behind it
        // is left out.
        if (completed == 0) break;
        sum += completed;
    }
    return sum;
}

bool LevelPacksModel::IsRewardClaimed(int packID) {
    const LevelPackSaveData* pack = save.GetPack(packID);
    return pack && pack->rewardClaimed;
}

bool LevelPacksModel::IsRewardDoubled(int packID) {
    const LevelPackSaveData* pack = save.GetPack(packID);
    return pack && pack->rewardDoubled;
}

int LevelPacksModel::GetLevelRewardClaimed(int packID, int levelID) {
    const LevelSaveData* level = LevelRecord(packID, levelID);
    return level ? level->rewardStarsClaimed : 0;
}

// Prefers the first unlocked pack that still has levels to complete. Failing that, it is the pack
// just before the first locked one, and with no locked pack the last in the save. If pack 0 is
// finished and pack 1 locked, the result is 0.
int LevelPacksModel::CurrentPack() {
    const LevelPacksConfig& config = Config();
    for (int p = 0; p < save.NumPacks(); ++p) {
        if (IsPackUnlocked(p) && NumCompletedLevels(p) < config.NumLevels(p)) return p;
    }
    for (int p = 0; p < save.NumPacks(); ++p) {
        if (!IsPackUnlocked(p)) return p - 1;
    }
    return save.NumPacks() - 1;
}

int LevelPacksModel::CurrentLevel(int packID) {
    const int numLevels = Config().NumLevels(packID);
    for (int l = 0; l < numLevels; ++l) {
        if (!IsLevelCompleted(packID, l)) return l;
    }
    // With all levels completed the last one stays current. A pack without levels gives -1, which
    // the overload without arguments turns into no level.
    return numLevels - 1;
}

std::optional<LevelPacksModel::Level> LevelPacksModel::CurrentLevel() {
    const int pack = CurrentPack();
    if (pack < 0 || pack >= Config().NumPacks()) return std::nullopt;
    const int level = CurrentLevel(pack);
    if (level < 0 || level >= Config().NumLevels(pack)) return std::nullopt;
    return Level(pack, level);
}

std::optional<LevelPacksModel::Level> LevelPacksModel::NextLevel(int packID, int levelID) {
    const LevelPacksConfig& config = Config();
    int pack = packID;
    int level = levelID + 1;
    // Runs again for each pack that has no level at this index, so unlocked but empty packs are
    // passed over as well as locked ones. After the last level of pack 0, with pack 1 locked and
    // pack 2 open, the result is (2, 0). The puzzle of the day has a pack number beyond the
    // configured ones and so gets no next level.
    while (level >= config.NumLevels(pack)) {
        ++pack;
        while (pack < config.NumPacks() && !save.GetPack(pack)->isUnlocked) ++pack;
        if (pack >= config.NumPacks()) return std::nullopt;
        level = 0;
    }
    return Level(pack, level);
}

// Indexes past the end also count as last, and so does any level of a pack without levels, where
// the comparison is against -1.
bool LevelPacksModel::IsLevelLastInPack(int packID, int levelID) const {
    return packID >= 0 && levelID >= 0 && levelID >= Config().NumLevels(packID) - 1;
}

void LevelPacksModel::SetLevelCompleted(int packID, int levelID, int stars) {
    LevelSaveData* level = LevelRecord(packID, levelID);
    if (!level) {
        Log::Warning("[LevelPacks] Completed level (" + std::to_string(packID) + ", " +
                     std::to_string(levelID) + ") does not exist.");
        return;
    }
    // A replay can raise the stars but not lower them: 1 star after 3 leaves 3.
    level->stars = std::max(level->stars, stars);
    const LevelPacksConfig& config = Config();
    const int nextPack = packID + 1;
    const bool unlocksNext = !unlockPolicy || unlockPolicy->UnlocksWithProgression(nextPack);
    // OpenPack changes the save, so it has to stay last in this chain: it runs only when the
    // pack's final level was completed, a next pack exists and the policy, if one is set, allows
    // it.
    const bool opened = levelID + 1 == config.NumLevels(packID) && nextPack < config.NumPacks() &&
                        unlocksNext && OpenPack(nextPack);

    // Stored before anyone hears of it, in one write with the pack it opens: a win must survive the
    // process stopping right after the winning move.
    if (!WriteTogetherWith({})) {
        Log::Error("[LevelPacks] The completion of level (" + std::to_string(packID) + ", " +
                   std::to_string(levelID) + ") could not be stored; it is tried again later.");
        Save();
    } else {
        CloudSaveController::Save();
    }
    ActionExtensions::Dispatch(OnLevelCompleted, packID, levelID);
    // The flag is true only if this call opened the pack, so completing the final level again does
    // not announce it twice.
    if (opened) NotifyPackUnlocked(nextPack);
}

// Returns only the stars not yet rewarded. With 1 claimed, a call with 3 stores 3 and returns 2;
// repeating it returns 0.
int LevelPacksModel::SetLevelRewardClaimed(int packID, int levelID, int stars) {
    LevelSaveData* level = LevelRecord(packID, levelID);
    if (!level || stars <= level->rewardStarsClaimed) return 0;
    const int grown = stars - level->rewardStarsClaimed;
    level->rewardStarsClaimed = stars;
    Save();
    return grown;
}

int LevelPacksModel::ClaimLevelReward(int packID, int levelID, int stars,
                                      const std::function<void(int grown)>& pay) {
    LevelSaveData* level = LevelRecord(packID, levelID);
    if (!level || stars <= level->rewardStarsClaimed) return 0;
    const int before = level->rewardStarsClaimed;
    const int grown = stars - before;
    // The claim is raised before the write so that it is stored together with the payment. The old
    // value is kept to restore it if the payment throws or the write fails.
    level->rewardStarsClaimed = stars;
    bool stored = false;
    try {
        stored = WriteTogetherWith([&] {
            if (pay) pay(grown);
        });
    } catch (...) {
        level->rewardStarsClaimed = before;
        throw;
    }
    if (!stored) {
        // Neither reached the file; a later save must not store the claim alone.
        level->rewardStarsClaimed = before;
        Log::Error("[LevelPacks] The reward of level (" + std::to_string(packID) + ", " +
                   std::to_string(levelID) + ") could not be stored; it stays unclaimed.");
        return 0;
    }
    CloudSaveController::Save();
    return grown;
}

void LevelPacksModel::UnlockPack(int packID) {
    if (!OpenPack(packID)) return;
    Save();
    NotifyPackUnlocked(packID);
}

// Changes memory only and reports whether the pack went from locked to open. Callers store the
// change before they call NotifyPackUnlocked.
bool LevelPacksModel::OpenPack(int packID) {
    LevelPackSaveData* pack = save.GetPack(packID);
    if (!pack || pack->isUnlocked) return false;
    pack->isUnlocked = true;
    return true;
}

void LevelPacksModel::NotifyPackUnlocked(int packID) {
    ActionExtensions::Dispatch(OnPackUnlocked, packID);
    if (levelPackUnlocked) levelPackUnlocked->Dispatch(packID);
}

void LevelPacksModel::SetRewardClaimed(int packID) {
    LevelPackSaveData* pack = save.GetPack(packID);
    if (!pack) return;
    pack->rewardClaimed = true;
    Save();
}

// The flag refers to a field of the save, so setting it first makes it part of the write. A
// failure resets it to false rather than to a remembered value, which is why callers must check
// beforehand that it is not set.
bool LevelPacksModel::StoreFlagWith(bool& flag, const std::function<void()>& pay, const std::string& what) {
    flag = true;
    bool stored = false;
    try {
        stored = WriteTogetherWith([&] {
            if (pay) pay();
        });
    } catch (...) {
        flag = false;
        throw;
    }
    if (!stored) {
        // Neither reached the file; a later save must not store the flag alone.
        flag = false;
        Log::Error("[LevelPacks] " + what + " could not be stored; nothing changed.");
        return false;
    }
    CloudSaveController::Save();
    return true;
}

bool LevelPacksModel::UnlockPackPaid(int packID, const std::function<void()>& pay) {
    // Pack 0 is open anyway and packs outside the configuration cannot be bought, so neither
    // reaches the payment.
    if (packID <= 0 || packID >= Config().NumPacks()) return false;
    LevelPackSaveData* pack = save.GetPack(packID);
    if (!pack || pack->isUnlocked) return false;
    if (!StoreFlagWith(pack->isUnlocked, pay, "The unlock of pack " + std::to_string(packID + 1)))
        return false;
    NotifyPackUnlocked(packID);
    return true;
}

bool LevelPacksModel::ClaimPackReward(int packID, const std::function<void()>& pay) {
    LevelPackSaveData* pack = save.GetPack(packID);
    if (!pack || pack->rewardClaimed) return false;
    return StoreFlagWith(pack->rewardClaimed, pay, "The reward of pack " + std::to_string(packID + 1));
}

bool LevelPacksModel::ClaimPackRewardDouble(int packID, const std::function<void()>& pay) {
    LevelPackSaveData* pack = save.GetPack(packID);
    // Doubling needs a reward that is already claimed, and works once per pack.
    if (!pack || !pack->rewardClaimed || pack->rewardDoubled) return false;
    return StoreFlagWith(pack->rewardDoubled, pay,
                         "The doubled reward of pack " + std::to_string(packID + 1));
}

// Combines both sides field by field: a flag set on either side stays set and the larger number
// wins. Local 2 stars with 2 claimed and cloud 3 stars with 1 claimed become 3 stars with 2
// claimed, so no reward can be claimed again.
bool LevelPacksModel::Merge(const LevelPacksSave& cloud) {
    // Must be read before the loop changes the records, as it is the baseline for judging whether
    // the cloud brought the player further.
    oldCurrentLevel = CurrentLevel();
    for (int p = 0; p < static_cast<int>(cloud.packs.size()); ++p) {
        const LevelPackSaveData& from = cloud.packs[static_cast<size_t>(p)];
        LevelPackSaveData& to = *save.GetPack(p);
        to.rewardClaimed = to.rewardClaimed || from.rewardClaimed;
        to.rewardDoubled = to.rewardDoubled || from.rewardDoubled;
        to.isUnlocked = to.isUnlocked || from.isUnlocked;
        for (int l = 0; l < static_cast<int>(from.levels.size()); ++l) {
            const LevelSaveData& fromLevel = from.levels[static_cast<size_t>(l)];
            LevelSaveData& toLevel = *to.GetLevel(l);
            toLevel.rewardStarsClaimed = std::max(toLevel.rewardStarsClaimed, fromLevel.rewardStarsClaimed);
            toLevel.stars = std::max(toLevel.stars, fromLevel.stars);
        }
    }
    if (!IsLater(CurrentLevel(), oldCurrentLevel)) return false;
    Save();
    Log::Info("[CloudSave]: Level data merged!");
    return true;
}

}  // namespace vora
