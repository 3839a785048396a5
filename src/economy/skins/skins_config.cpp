/*
 * Finds skins by id in the authored categories and checks that the authoring is usable. Lookups
 * walk the lists in order and return pointers into the configuration's own vectors, so a result
 * must not be kept across a change of those lists. A miss gives null, and the GetSkinItem forms
 * also log it.
 */
#include "economy/skins/skins_config.hpp"

#include <set>
#include <utility>

#include "engine/core/log.hpp"

namespace vora {

const SkinShopItem* SkinShopCategory::FindSkinItem(const std::string& itemID) const {
    for (const SkinShopItem& item : skinItems)
        if (item.id == itemID) return &item;
    return nullptr;
}

const SkinShopItem* SkinShopCategory::GetSkinItem(const std::string& itemID) const {
    if (const SkinShopItem* item = FindSkinItem(itemID)) return item;
    Log::Error("[Economy] Skin item: '" + EscapeControlBytes(itemID) + "' not found.");
    return nullptr;
}

const SkinShopItem* SkinsConfig::GetSkinItem(int categoryIndex, const std::string& skinID) const {
    if (!HasCategory(categoryIndex)) {
        Log::Error("[Economy] Skin category number: '" + std::to_string(categoryIndex) +
                   "' not found in EconomyConfig.");
        return nullptr;
    }
    return skinItems[static_cast<std::size_t>(categoryIndex)].GetSkinItem(skinID);
}

// Uses the silent lookup, since a miss in one category is normal while others remain. For
// "default" it yields the first category that lists it.
const SkinShopItem* SkinsConfig::GetSkinItem(const std::string& skinID) const {
    for (const SkinShopCategory& category : skinItems)
        if (const SkinShopItem* item = category.FindSkinItem(skinID)) return item;
    Log::Error("[Economy] Skin item: '" + EscapeControlBytes(skinID) + "' not found in EconomyConfig.");
    return nullptr;
}

std::string SkinsConfig::CheckValues() const {
    // Shared by all categories, while `hasDefault` starts afresh in each: "red" in categories 0
    // and 2 is reported at category 2, but one "default" in both is fine.
    std::set<std::string> seen;
    for (std::size_t c = 0; c < skinItems.size(); ++c) {
        bool hasDefault = false;
        for (std::size_t i = 0; i < skinItems[c].skinItems.size(); ++i) {
            const SkinShopItem& item = skinItems[c].skinItems[i];
            const std::string where =
                "skinItems[" + std::to_string(c) + "].skinItems[" + std::to_string(i) + "]";
            if (item.id.empty()) return where + " has no id";
            // Every category has its own built-in "default"; every other id names one skin.
            const bool repeated =
                item.id == SkinID::DEFAULT ? std::exchange(hasDefault, true) : !seen.insert(item.id).second;
            // Stops at the first problem, so later ones show up after this one is corrected.
            if (repeated) return where + " repeats the id '" + EscapeControlBytes(item.id) + "'";
            if (item.price < 0) return where + " costs " + std::to_string(item.price) + ", below 0";
        }
    }
    return {};
}

}  // namespace vora
