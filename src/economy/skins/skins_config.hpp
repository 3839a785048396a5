#pragma once
// The skin shop's authoring data: categories in shop order, each with its skins and their prices.
// A category's index in the list is its category index; category 0 holds the colour configurations
// the board is drawn with (a skin id there names a colour configuration of assets/visual).
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "services/config/abstract_config.hpp"

namespace vora {

/// The built-in skin every category starts with; always owned, never stored.
struct SkinID {
    static constexpr const char* DEFAULT = "default";
};

/// One skin of the shop.
struct SkinShopItem {
    /// Skin id, unique over all categories; "default" names a category's built-in skin.
    std::string id;
    /// Sprite name of the preview on its button; empty: the preview is drawn from the skin's look.
    std::string image;
    /// Currency price; a negative price counts as 0.
    int price = 0;

    /// The price that is charged: never below 0.
    int Price() const { return price < 0 ? 0 : price; }

    VORA_JSON(SkinShopItem, id, image, price)
};

/// A heading of the shop and its skins.
struct SkinShopCategory {
    /// Localization key of the heading.
    std::string title;
    std::vector<SkinShopItem> skinItems;

    /// The item of that id in this category; none with an error log.
    const SkinShopItem* GetSkinItem(const std::string& itemID) const;
    /// The item of that id in this category; none, silently.
    const SkinShopItem* FindSkinItem(const std::string& itemID) const;

    VORA_JSON(SkinShopCategory, title, skinItems)
};

/// The skin shop's categories.
class SkinsConfig : public AbstractConfig {
public:
    std::vector<SkinShopCategory> skinItems;

    const std::vector<SkinShopCategory>& SkinCategories() const { return skinItems; }
    int NumCategories() const { return static_cast<int>(skinItems.size()); }
    /// Whether `categoryIndex` names a configured category.
    bool HasCategory(int categoryIndex) const {
        return categoryIndex >= 0 && categoryIndex < NumCategories();
    }
    /// The item of that id in that category; none with an error log for a bad index or a missing id.
    const SkinShopItem* GetSkinItem(int categoryIndex, const std::string& skinID) const;
    /// The first item of that id in any category, in category order; none with an error log.
    const SkinShopItem* GetSkinItem(const std::string& skinID) const;

    /// Ids are non-empty and unique over all categories ("default" at most once a category); prices are
    /// not negative.
    std::string CheckValues() const override;

    VORA_CONFIG(SkinsConfig, skinItems)
};

}  // namespace vora
