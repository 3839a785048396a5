#pragma once
// When the game may ask the player for a rating: never once rated, at most one offer a calendar
// day (local time) and `maxTryCount` offers in all, and only after `minLevelsCompleted` levels.
// The three values are saved ("Rater.RateClicked", "Rater.TryCount", "Rater.ShowDay").
#include <cstdint>
#include <optional>

#include "engine/di/injector.hpp"
#include "engine/platform/local_clock.hpp"
#include "framework/persistence/bool_pp.hpp"
#include "framework/persistence/int_pp.hpp"
#include "progression/packs/level_packs_model.hpp"
#include "progression/rater/rater_config.hpp"
#include "progression/rater/rater_service.hpp"

namespace vora {

/// The rater's state. Bound as a single instance by RaterModule.
class RaterModel {
public:
    static constexpr const char* kRateClickedKey = "Rater.RateClicked";
    static constexpr const char* kTryCountKey = "Rater.TryCount";
    static constexpr const char* kShowDayKey = "Rater.ShowDay";

    LevelPacksModel* levelPacksModel = nullptr;
    RaterConfig* raterConfig = nullptr;
    IRaterService* raterService = nullptr;
    PreferencesStore* store = nullptr;
    ILocalClock* localClock = nullptr;
    VORA_INJECT(levelPacksModel, raterConfig, raterService, store, localClock)

    /// Not rated, not offered today, fewer offers than the most, and enough levels completed.
    bool CanShow();
    /// Offers the rating when CanShow: counts the offer and remembers the day; false otherwise.
    bool TryShowRater();
    /// The player rated: the store page opens and the rater is never offered again, whether the
    /// page opened or not.
    void RateClicked();

    bool IsRated();
    int TryCount();
    int ShowDay();

    /// The day of the year (1 to 366) of a local file time.
    static int DayOfYear(int64_t localFileTime);

private:
    void EnsureValues();

    std::optional<BoolPP> rateClicked_;
    std::optional<IntPP> tryCount_;
    std::optional<IntPP> showDay_;
};

}  // namespace vora
