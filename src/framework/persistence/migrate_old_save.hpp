#pragma once
// One-time conversion of the earlier release's save: skins, active skin and
// hints of the old economy record move to the skins record and the currency;
// packs whose first level is completed become unlocked. The old record is
// deleted in every case, so the conversion runs at most once. It must run before
// the skins, level-packs and economy models first read their keys.
#include <string>
#include <string_view>

#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/behaviour.hpp"

namespace vora {

/// Converts the earlier release's save when its behaviour is created.
class MigrateOldSave : public Behaviour {
public:
    static constexpr const char* kOldEconomyKey = "Economy.Save";
    static constexpr const char* kSkinsKey = "Skins.Save";
    static constexpr const char* kLevelPacksKey = "LevelPacks.Save";
    static constexpr const char* kCurrencyKey = "Economy.Currency";
    /// Currency granted per hint of the old economy.
    static constexpr int kCurrencyPerHint = 150;
    /// The earlier release's application identifier, which prefixes three of its skin ids.
    static constexpr const char* kOldAppIdentifier = "com.vora.puzzle";

    /// `appIdentifier` prefixes three of the old skin ids; `store` must outlive the behaviour.
    explicit MigrateOldSave(PreferencesStore& store, std::string appIdentifier = kOldAppIdentifier);

    /// Converts the old save when "Economy.Save" exists; a failure is logged and stops the
    /// conversion. The old record's text is kept aside after a failure.
    void Migrate();

    /// The current id of an old skin id: the three "<app>.skinN" ids map to "skin6", "skin8" and
    /// "skin7"; any other id becomes its text after the last ".".
    static std::string GetNewSkinID(std::string_view oldID, std::string_view appIdentifier);

protected:
    void Awake() override;

private:
    void Convert();

    PreferencesStore& store_;
    std::string appIdentifier_;
};

}  // namespace vora
