#pragma once
// The skins the player owns and the active skin of each category. A purchase is one durable step: the
// price leaves the balance and the skin joins the owned ones in one store transaction
// (WriteTogetherWith with EconomyModel::StoreCurrency), so a kill at any moment leaves both or neither.
// A change of the active skin is written at once too, so the look chosen survives a kill.
//
// The configuration is the judge of what exists: a skin id a category lacks, or a category index
// outside the list, is an error and changes nothing. What the save holds that the configuration does
// not (an active skin of another category, a skin not owned) reads as "default", reported once when
// the model starts.
#include <string>
#include <vector>

#include "economy/currency/economy_model.hpp"
#include "economy/skins/skins_config.hpp"
#include "economy/skins/skins_save.hpp"
#include "economy/skins/skins_signals.hpp"
#include "engine/di/injector.hpp"
#include "framework/persistence/json_cloud_save.hpp"

namespace vora {

/// Owned and active skins, saved under "Skins.Save".
class SkinsModel : public JSONCloudSave<SkinsSave> {
public:
    static constexpr const char* kSaveKey = "Skins.Save";

    /// How a purchase ended.
    enum class Unlock { Unlocked, AlreadyUnlocked, TooLittleCurrency, UnknownSkin, NotStored };

    SkinsConfig* skinsConfig = nullptr;
    EconomyModel* economyModel = nullptr;
    SkinUnlockedSignal* skinUnlocked = nullptr;
    ActiveSkinChangedSignal* activeSkinChanged = nullptr;
    RefreshSkinUISignal* refreshSkinUI = nullptr;
    VORA_INJECT(skinsConfig, economyModel, skinUnlocked, activeSkinChanged, refreshSkinUI)

    /// Loads the save from `store`, which must outlive the model.
    explicit SkinsModel(PreferencesStore& store);

    /// Checks the configuration and the save once the fields are injected; logs what cannot work.
    void Initialize();

    /// True for "default", else whether the skin was bought.
    bool IsSkinUnlocked(const std::string& itemID) const;
    /// Buys a skin of a category: the price and the unlock are stored together, then the counter hears
    /// of the spend and SkinUnlockedSignal goes out. Anything but Unlocked changes nothing.
    Unlock UnlockSkin(int categoryIndex, const std::string& itemID);
    /// UnlockSkin(...) == Unlock::Unlocked.
    bool TryUnlockSkin(int categoryIndex, const std::string& itemID);
    /// Makes an owned skin of the category its active skin, stores it at once and dispatches
    /// ActiveSkinChangedSignal; an unknown, not owned or already active skin changes nothing.
    void SetActiveSkin(int categoryIndex, const std::string& itemID);
    /// The category's active skin; "default" for a bad index (logged) or a stored id that does not
    /// work for the category.
    std::string GetActiveSkin(int categoryIndex);
    /// The active skin of every configured category, in category order.
    std::vector<std::string> GetActiveSkins();

    /// Adds the configured skins the cloud copy owns; true (saved, RefreshSkinUISignal) when any was new.
    bool Merge(const SkinsSave& cloud) override;

private:
    /// Whether `itemID` can be the active skin of the category (silent).
    bool WorksFor(int categoryIndex, const std::string& itemID) const;
};

}  // namespace vora
