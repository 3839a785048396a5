/*
 * Picks the first locked skin in configuration order that the balance covers, not the cheapest
 * one.
 */
#include "economy/notifications/skin_notification_model.hpp"

namespace vora {

std::string SkinNotificationModel::GetSkinToNotify(int categoryIndex) const {
    if (SkinNotified() || !skinsConfig || !skinsModel || !economyModel) return {};
    if (!skinsConfig->HasCategory(categoryIndex)) return {};
    const int balance = economyModel->CurrencyAmount();
    // With a balance of 100 and locked prices 150, 90 and 40, the 90 skin is returned.
    for (const SkinShopItem& item :
         skinsConfig->SkinCategories()[static_cast<std::size_t>(categoryIndex)].skinItems)
        if (!skinsModel->IsSkinUnlocked(item.id) && item.Price() <= balance) return item.id;
    return {};
}

}  // namespace vora
