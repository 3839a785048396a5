/*
 * Keeps the owned skins and the active skin per category, and changes them in step with the store.
 * A purchase or a new active skin is first made in memory, then written, and taken back if the
 * store refuses; cloud save and signals follow once the write has succeeded. Stored ids are
 * checked against the configuration when read, so an active id that does not fit yields "default"
 * while the save keeps it.
 */
#include "economy/skins/skins_model.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "framework/persistence/cloud_save_controller.hpp"

namespace vora {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

SkinsModel::SkinsModel(PreferencesStore& store) : JSONCloudSave(store, kSaveKey) {}

void SkinsModel::Initialize() {
    if (!skinsConfig) return;
    // This is a report and not a stop: the model goes on with the faulty configuration.
    if (const std::string problem = skinsConfig->CheckValues(); !problem.empty())
        Log::Error("[Economy] SkinsConfig cannot be used as it is: " + problem +
                   ". Negative prices count as 0; of a repeated id the first counts.");
    // A stored list with repeats (an edited or merged save) keeps the first of each.
    std::vector<std::string> unique;
    for (const std::string& id : save.unlockedSkins)
        if (id != SkinID::DEFAULT && !Contains(unique, id)) unique.push_back(id);
    // Entries are only ever dropped here, so comparing sizes is enough to see a change: "red",
    // "default", "red" becomes "red", 3 against 1, and is saved.
    if (unique.size() != save.unlockedSkins.size()) {
        save.unlockedSkins = std::move(unique);
        Save();
    }
    // Only logs. The stored id stays, so it shows again if the skin becomes valid for its category
    // later.
    for (std::size_t i = 0; i < save.activeSkins.size(); ++i) {
        const int category = static_cast<int>(i);
        const std::string& id = save.activeSkins[i];
        if (id == SkinID::DEFAULT || WorksFor(category, id)) continue;
        Log::Error("[Economy] Active skin '" + EscapeControlBytes(id) + "' of category " +
                   std::to_string(category) +
                   " is not an owned skin of that category; it shows \"default\".");
    }
}

bool SkinsModel::IsSkinUnlocked(const std::string& itemID) const {
    // Ownership is one flat list without categories, which relies on ids being unique over all of
    // them.
    return itemID == SkinID::DEFAULT || Contains(save.unlockedSkins, itemID);
}

bool SkinsModel::WorksFor(int categoryIndex, const std::string& itemID) const {
    if (!skinsConfig || !skinsConfig->HasCategory(categoryIndex)) return false;
    if (itemID == SkinID::DEFAULT) return true;
    const auto& category = skinsConfig->SkinCategories()[static_cast<std::size_t>(categoryIndex)];
    // Both conditions matter: an owned skin of another category fails the first, a configured but
    // unbought one the second.
    return category.FindSkinItem(itemID) && IsSkinUnlocked(itemID);
}

SkinsModel::Unlock SkinsModel::UnlockSkin(int categoryIndex, const std::string& itemID) {
    // Checked first: the skin must be one of that category, or nothing is spent.
    const SkinShopItem* item = skinsConfig ? skinsConfig->GetSkinItem(categoryIndex, itemID) : nullptr;
    // A missing configuration or economy model ends as UnknownSkin too, before anything is
    // touched.
    if (!item || !economyModel) return Unlock::UnknownSkin;
    const int price = item->Price();
    const int balance = economyModel->CurrencyAmount();
    if (balance < price) {
        Log::Info("[Economy] Not enough currency to buy: '" + EscapeControlBytes(itemID) +
                  "'. Has: " + std::to_string(balance) + ", required: " + std::to_string(price) + ".");
        return Unlock::TooLittleCurrency;
    }
    if (IsSkinUnlocked(itemID)) {
        Log::Info("[Economy] Skin '" + EscapeControlBytes(itemID) + "' already unlocked.");
        return Unlock::AlreadyUnlocked;
    }
    // Added before the write because the save is stored together with the price. It stays the last
    // entry until then, so pop_back removes exactly this one on failure.
    save.unlockedSkins.push_back(itemID);
    int spent = 0;
    bool stored = false;
    try {
        stored = WriteTogetherWith([&] { spent = economyModel->StoreCurrency(-price); });
    } catch (...) {
        // An exception from the write must not leave the skin owned in memory either; the caller
        // still gets the exception.
        save.unlockedSkins.pop_back();
        throw;
    }
    if (!stored) {
        // Neither reached the file; a later save must not store the skin alone.
        save.unlockedSkins.pop_back();
        Log::Error("[Economy] Skin '" + EscapeControlBytes(itemID) +
                   "' could not be bought: the store refused the purchase; nothing was spent.");
        return Unlock::NotStored;
    }
    CloudSaveController::Save();
    // Counter and listeners hear of the purchase after it is stored, so neither reacts to one that
    // was refused.
    economyModel->ShowCurrencyChange(spent);
    if (skinUnlocked) skinUnlocked->Dispatch(categoryIndex, itemID);
    return Unlock::Unlocked;
}

bool SkinsModel::TryUnlockSkin(int categoryIndex, const std::string& itemID) {
    return UnlockSkin(categoryIndex, itemID) == Unlock::Unlocked;
}

void SkinsModel::SetActiveSkin(int categoryIndex, const std::string& itemID) {
    if (!skinsConfig) return;
    // "default" needs just a valid category, even if the configuration does not list it; any other
    // id must be an item of this category, and GetSkinItem logs the miss.
    if (itemID == SkinID::DEFAULT) {
        if (!skinsConfig->HasCategory(categoryIndex)) {
            Log::Error("[Economy] Skin category number: '" + std::to_string(categoryIndex) +
                       "' not found in EconomyConfig.");
            return;
        }
    } else if (!skinsConfig->GetSkinItem(categoryIndex, itemID)) {
        return;
    }
    // GetActiveSkin also grows `activeSkins` to cover this category, which the indexing below
    // depends on. Keep the call ahead of it.
    if (!IsSkinUnlocked(itemID) || GetActiveSkin(categoryIndex) == itemID) return;
    const auto index = static_cast<std::size_t>(categoryIndex);
    const std::string before = save.activeSkins[index];
    save.activeSkins[index] = itemID;
    // No other change joins this write; unlike a plain Save call, its result tells whether to
    // restore the previous skin.
    if (!WriteTogetherWith({})) {
        save.activeSkins[index] = before;
        Log::Error("[Economy] Skin '" + EscapeControlBytes(itemID) +
                   "' could not be made active: the store refused it.");
        return;
    }
    CloudSaveController::Save();
    if (activeSkinChanged) activeSkinChanged->Dispatch(categoryIndex, itemID);
}

std::string SkinsModel::GetActiveSkin(int categoryIndex) {
    if (!skinsConfig || !skinsConfig->HasCategory(categoryIndex)) {
        Log::Error("[Economy] Skin category number: '" + std::to_string(categoryIndex) +
                   "' not found in EconomyConfig.");
        return SkinID::DEFAULT;
    }
    const auto index = static_cast<std::size_t>(categoryIndex);
    // Fills the gap in memory without saving: with an empty list, category 2 gives three entries
    // of "default". This is why the getter is not const.
    if (save.activeSkins.size() <= index) save.activeSkins.resize(index + 1, SkinID::DEFAULT);
    const std::string& id = save.activeSkins[index];
    return WorksFor(categoryIndex, id) ? id : std::string(SkinID::DEFAULT);
}

std::vector<std::string> SkinsModel::GetActiveSkins() {
    std::vector<std::string> active;
    const int categories = skinsConfig ? skinsConfig->NumCategories() : 0;
    for (int i = 0; i < categories; ++i) active.push_back(GetActiveSkin(i));
    // The result has at least one entry, so a reader of category 0 finds a skin even without a
    // configuration.
    if (active.empty()) active.push_back(SkinID::DEFAULT);
    return active;
}

bool SkinsModel::Merge(const SkinsSave& cloud) {
    if (!skinsConfig) return false;
    bool changed = false;
    // Walks the configuration and not the cloud list, so unknown ids are left out. With "red" here
    // and "blue" and "old" in the cloud, where "old" is not configured, the result is "red",
    // "blue". Nothing owned is removed, and the cloud's active skins are not taken over.
    for (const SkinShopCategory& category : skinsConfig->SkinCategories())
        for (const SkinShopItem& item : category.skinItems) {
            if (item.id == SkinID::DEFAULT || !Contains(cloud.unlockedSkins, item.id) ||
                Contains(save.unlockedSkins, item.id))
                continue;
            save.unlockedSkins.push_back(item.id);
            changed = true;
        }
    if (!changed) return false;
    Save();
    if (refreshSkinUI) refreshSkinUI->Dispatch();
    Log::Info("[CloudSave]: Skin data merged!");
    return true;
}

}  // namespace vora
