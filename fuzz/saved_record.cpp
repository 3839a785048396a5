// Saved JSON records (framework/persistence, progression saves): the text under a record's
// key loaded into each record layout the game keeps; what loads writes text that loads to
// the same record, and the earlier release's records convert without a crash.
#include <memory>
#include <optional>
#include <string>

#include "economy/currency/economy_save.hpp"
#include "economy/hints/hints_save.hpp"
#include "economy/skins/skins_save.hpp"
#include "framework/persistence/compatibility_json_save.hpp"
#include "framework/persistence/migrate_old_save.hpp"
#include "framework/persistence/migration_records.hpp"
#include "framework/persistence/old_economy_save.hpp"
#include "fuzz_harness.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/packs/level_packs_save.hpp"
#include "progression/packs/pack_unlock_policy.hpp"

namespace vora::fuzz {
namespace {

PreferencesStore& Store() {
    static PreferencesStore store = PreferencesStore::InMemory();
    return store;
}

/// The record T loaded from `input` under `key`, none when the text was refused.
template <typename T>
std::optional<T> LoadRecord(std::string_view input, const char* key) {
    PreferencesStore& store = Store();
    store.DeleteKey(UnreadableRecordKey(key));
    store.SetString(key, input);
    CompatibilityJSONSave<T> record(store, key);
    if (record.LoadFailed()) {
        if (store.GetString(UnreadableRecordKey(key)) != input) Fail("unreadable text was not kept aside");
        return std::nullopt;
    }
    const std::string written = record.GetJson();
    store.SetString(key, written);
    CompatibilityJSONSave<T> again(store, key);
    if (again.LoadFailed() || again.GetJson() != written) Fail(std::string(key) + " reads back differently");
    return record.save;
}

/// Four packs of 3, 2, 2 and 0 levels (the last still empty).
LevelPacksConfig& SmallPacks() {
    static LevelPacksConfig config;
    if (config.NumPacks() == 0) {
        LevelPacksData packs;
        for (int size : {3, 2, 2, 0}) {
            LevelPackData pack;
            for (int i = 0; i < size; ++i) {
                auto entry = std::make_shared<BakedLevelConfig>();
                entry->stars = 3;
                pack.levels.push_back(std::move(entry));
            }
            packs.levelPacks.push_back(std::move(pack));
        }
        config.SetPacks(std::move(packs));
    }
    return config;
}

/// Every question the game asks the level-packs model, over a small set of packs.
void AskLevelPacksModel(std::string_view input, const LevelPacksSave& cloud) {
    LevelPacksConfig& config = SmallPacks();
    static ProgressionUnlocksEveryPack policy;
    static LevelPackUnlockedSignal unlocked;
    PreferencesStore& store = Store();
    store.SetString(LevelPacksModel::kSaveKey, input);
    LevelPacksModel model(store);
    model.levelPacksConfig = &config;
    model.unlockPolicy = &policy;
    model.levelPackUnlocked = &unlocked;
    for (int p = -1; p <= config.NumPacks(); ++p) {
        model.IsPackUnlocked(p);
        model.IsRewardClaimed(p);
        model.NumCompletedLevels(p);
        model.NumCollectedStars(p);
        model.CurrentLevel(p);
        for (int l = -1; l <= config.NumLevels(p); ++l) {
            model.IsLevelUnlocked(p, l);
            model.IsLevelCompleted(p, l);
            model.NumCollectedStars(p, l);
            model.GetLevelRewardClaimed(p, l);
            model.NextLevel(p, l);
            model.IsLevelLastInPack(p, l);
        }
    }
    model.CurrentPack();
    model.NumCompletedLevels();
    model.NumCollectedStars();
    if (std::optional<LevelPacksModel::Level> current = model.CurrentLevel()) {
        if (!config.GetLevel(*current)) Fail("the current level names no configured level");
        model.SetLevelCompleted(current->first(), current->second(), 3);
    }
    model.Merge(cloud);
    model.Flush();
}

}  // namespace

VORA_FUZZ_HARNESS(saved_record) {
    if (input.find('\0') != std::string_view::npos) return;  // the store keeps text

    if (std::optional<LevelPacksSave> packs = LoadRecord<LevelPacksSave>(input, "LevelPacks.Save")) {
        // What the level-packs model asks of its record.
        const int count = packs->NumPacks();
        for (int p = 0; p < count && p < 64; ++p) {
            LevelPackSaveData* pack = packs->GetPack(p);
            for (int l = 0; l < pack->NumLevels() && l < 256; ++l) pack->GetLevel(l)->IsCompleted();
        }
        packs->GetPack(-1);
        AskLevelPacksModel(input, *packs);
    }
    LoadRecord<EconomySave>(input, "Economy.Cloud");
    LoadRecord<PaidHintSave>(input, PaidHintRecord::kSaveKey);
    LoadRecord<OldEconomySave>(input, "Economy.Save");
    LoadRecord<SkinsSaveLayout>(input, "Skins.Save");
    LoadRecord<SkinsSave>(input, "Skins.Save");
    LoadRecord<LevelPacksSaveLayout>(input, "LevelPacks.Layout");

    // The conversion of the earlier release's save, over the same text in every record.
    PreferencesStore& store = Store();
    for (const char* key :
         {MigrateOldSave::kOldEconomyKey, MigrateOldSave::kSkinsKey, MigrateOldSave::kLevelPacksKey})
        store.SetString(key, input);
    store.DeleteKey(UnreadableRecordKey(MigrateOldSave::kOldEconomyKey));
    MigrateOldSave(store, "com.vora.puzzle").Migrate();
    if (store.HasKey(MigrateOldSave::kOldEconomyKey)) Fail("the old record survived its conversion");
}

}  // namespace vora::fuzz
