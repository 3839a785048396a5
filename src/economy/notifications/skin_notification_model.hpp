#pragma once
// Which skin the skins tab points the player to: per category, the first skin in configuration
// order that is not owned and that the balance covers. Once the player has seen such a marker,
// "TabNotifications.SkinNotified" holds it and no skin is pointed to again on this install.
#include <string>

#include "economy/currency/economy_model.hpp"
#include "economy/skins/skins_config.hpp"
#include "economy/skins/skins_model.hpp"
#include "engine/di/injector.hpp"
#include "framework/persistence/bool_pp.hpp"

namespace vora {

class SkinNotificationModel {
public:
    static constexpr const char* kSkinNotifiedKey = "TabNotifications.SkinNotified";

    /// The value lives in `store`, which must outlive the model.
    explicit SkinNotificationModel(PreferencesStore& store) : skinNotified_(store, kSkinNotifiedKey, false) {}

    SkinsConfig* skinsConfig = nullptr;
    SkinsModel* skinsModel = nullptr;
    EconomyModel* economyModel = nullptr;
    VORA_INJECT(skinsConfig, skinsModel, economyModel)

    /// The skin of `categoryIndex` to mark; empty once a skin marker was seen, for an unknown
    /// category and when none is affordable.
    std::string GetSkinToNotify(int categoryIndex) const;
    bool SkinNotified() const { return skinNotified_.Value(); }
    /// A skin marker was seen: none lights up again.
    void SetSkinNotified() { skinNotified_.SetValue(true); }

private:
    BoolPP skinNotified_;
};

}  // namespace vora
