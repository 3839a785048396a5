/*
 * Converts an old economy record into the skins, currency and level pack values. The old key's
 * presence is the trigger, and it is deleted after success and failure alike, so a second run does
 * nothing. Currency is stored as soon as it is computed, while skins and packs change in memory
 * and are written at the end.
 */
#include "framework/persistence/migrate_old_save.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "framework/persistence/compatibility_json_save.hpp"
#include "framework/persistence/int_pp.hpp"
#include "framework/persistence/migration_records.hpp"
#include "framework/persistence/old_economy_save.hpp"

namespace vora {

MigrateOldSave::MigrateOldSave(PreferencesStore& store, std::string appIdentifier)
    : store_(store), appIdentifier_(std::move(appIdentifier)) {}

void MigrateOldSave::Awake() {
    Migrate();
}

void MigrateOldSave::Migrate() {
    if (!store_.HasKey(kOldEconomyKey)) return;
    try {
        Convert();
    } catch (const std::exception& e) {
        Log::Error(std::string("[SaveCompatibility] Save migration failed: ") + e.what());
        // The old record is about to go; its text stays aside for a later look.
        const std::string aside = UnreadableRecordKey(kOldEconomyKey);
        // A record that failed to load was already copied here by its constructor; this covers the
        // other failures and leaves an existing copy alone.
        if (!store_.HasKey(aside)) store_.SetString(aside, store_.GetString(kOldEconomyKey));
    }
    // If the key stayed, the next Migrate would convert again and overwrite the currency with the
    // old hints' worth.
    store_.DeleteKey(kOldEconomyKey);
}

void MigrateOldSave::Convert() {
    CompatibilityJSONSave<OldEconomySave> oldEconomyModel(store_, kOldEconomyKey);
    // Defaults in place of an unreadable old record would replace the currency with 0.
    if (oldEconomyModel.LoadFailed()) throw GeneralError("the old economy record could not be read.");
    CompatibilityJSONSave<SkinsSaveLayout> newSkinsModel(store_, kSkinsKey);
    CompatibilityJSONSave<LevelPacksSaveLayout> oldLevelPacksModel(store_, kLevelPacksKey);
    const OldEconomySave& oldEconomy = oldEconomyModel.save;

    for (const std::string& oldID : oldEconomy.skinItems) {
        const std::string newID = GetNewSkinID(oldID, appIdentifier_);
        Log::Info("[SaveCompatibility] Unlocked skinID: '" + oldID + "' copying as '" + newID + "'.");
        newSkinsModel.save.UnlockSkin(newID);
    }

    // The active skin goes through the same renaming as the unlocked ones, so its ID matches
    // theirs.
    const std::string activeID = GetNewSkinID(oldEconomy.activeSkin, appIdentifier_);
    Log::Info("[SaveCompatibility] SkinID: '" + activeID + "' set as active.");
    newSkinsModel.save.SetActiveSkin(0, activeID);

    // Multiplying in 64 bits lets the range check see the true product. A throw here comes before
    // the currency, skins or packs are written.
    const int64_t currency = static_cast<int64_t>(oldEconomy.hints) * kCurrencyPerHint;
    if (currency < std::numeric_limits<int>::min() || currency > std::numeric_limits<int>::max())
        throw GeneralError("the old hint count " + std::to_string(oldEconomy.hints) + " is out of range.");
    Log::Info("[SaveCompatibility] Granting: '" + std::to_string(currency) + "' currency for '" +
              std::to_string(oldEconomy.hints) + "' hints.");
    IntPP(store_, kCurrencyKey, 0).SetValue(static_cast<int>(currency));

    std::vector<LevelPackSaveLayout>& packs = oldLevelPacksModel.save.packs;
    for (std::size_t pack = 0; pack < packs.size(); ++pack) {
        // Reads level 0 without growing the list: a pack with no levels has none completed.
        if (packs[pack].levels.empty() || !packs[pack].levels[0].IsCompleted()) continue;
        Log::Info("[SaveCompatibility] Unlocking pack: '" + std::to_string(pack) + "'.");
        packs[pack].isUnlocked = true;
    }

    // These records do not write themselves; without the two calls the unlocked skins and packs
    // would be lost with the local objects.
    newSkinsModel.Flush();
    oldLevelPacksModel.Flush();
}

std::string MigrateOldSave::GetNewSkinID(std::string_view oldID, std::string_view appIdentifier) {
    static constexpr struct {
        std::string_view suffix;
        const char* newID;
    } kRenamed[] = {{".skin1", "skin6"}, {".skin2", "skin8"}, {".skin3", "skin7"}};
    for (const auto& renamed : kRenamed) {
        // Equal lengths make prefix and suffix cover the whole ID. With identifier "app",
        // "app.skin1" becomes "skin6", while "app.x.skin1" matches no entry and ends as "skin1".
        if (oldID.size() == appIdentifier.size() + renamed.suffix.size() &&
            oldID.starts_with(appIdentifier) && oldID.ends_with(renamed.suffix))
            return renamed.newID;
    }
    // Other IDs keep what follows their last dot; one without a dot stays whole, and one ending in
    // a dot becomes empty.
    const std::size_t dot = oldID.rfind('.');
    return std::string(dot == std::string_view::npos ? oldID : oldID.substr(dot + 1));
}

}  // namespace vora
