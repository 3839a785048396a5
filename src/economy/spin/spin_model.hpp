#pragma once
// The prize wheel's state. A spin's prize is chosen before the wheel turns (GetPrizeIndex): the
// first spins of an install follow the configured fixed positions, later ones are drawn by weight.
// ClaimPrize pays it when the wheel stops and books the spin; DoublePrize pays it once more. The
// payment and the booking are one store transaction: the prize with its claim day (a daily spin) or
// its count (a level spin), and a double pressed before the stop goes into that same step, so a kill
// at any moment leaves the prize, its double and the booking all stored or none of them.
//
// The daily spin is offered once per local calendar day: "Spin.DailySpinClaimDay" keeps the day of
// the year of the last paid one and "Spin.DailySpinClaimYear" its year (a save without the year
// counts as claimed only on that same day of the current year). A new install waits
// firstDailySpinDelay seconds of its first run; later runs offer it at once when not taken today.
//
// A SpinConfig that cannot work is reported once in the log and offers no spin.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/currency/economy_model.hpp"
#include "economy/spin/local_date.hpp"
#include "economy/spin/spin_config.hpp"
#include "economy/spin/spin_draws.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/local_clock.hpp"
#include "framework/persistence/bool_pp.hpp"
#include "framework/persistence/int_pp.hpp"
#include "ui/tabs/iftue_state.hpp"

namespace vora {

/// The daily and the level spin of the prize wheel.
class SpinModel {
public:
    static constexpr const char* kPrizesCollectedKey = "Spin.PrizesCollected";
    static constexpr const char* kDailySpinClaimDayKey = "Spin.DailySpinClaimDay";
    static constexpr const char* kDailySpinClaimYearKey = "Spin.DailySpinClaimYear";
    static constexpr const char* kNumLevelSpinsKey = "Spin.NumLevelSpins";
    static constexpr const char* kIsNewKey = "Spin.IsNew";

    /// Values live in `store`, which must outlive the model.
    explicit SpinModel(PreferencesStore& store);
    SpinModel(const SpinModel&) = delete;
    SpinModel& operator=(const SpinModel&) = delete;

    SpinConfig* spinConfig = nullptr;
    EconomyModel* economyModel = nullptr;
    ILocalClock* localClock = nullptr;
    IFTUEState* ftueState = nullptr;
    VORA_INJECT(spinConfig, economyModel, localClock, ftueState)

    /// First-start set-up, once the fields are injected: a new install's first daily spin waits
    /// firstDailySpinDelay from now. Reports a config that cannot work.
    void Initialize();

    /// Whether the config can make a spin; a config that cannot is logged once (per problem).
    bool CanSpin();

    /// Starts a spin of that kind: chooses its prize position and returns it (0 when no spin can be
    /// made).
    int GetPrizeIndex(bool isDailySpin);
    /// Pays the chosen prize (with a double asked for before) and books the spin, once a spin; false
    /// when there is nothing to pay (no spin started, paid already, the day's daily spin paid before,
    /// the store refused the step: logged, nothing changed).
    bool ClaimPrize();
    /// Pays the chosen prize once more, once a spin. Before the claim it claims at once, prize and
    /// double in one step; false when nothing was paid.
    bool DoublePrize();

    bool IsDailySpinAvailable();
    /// Seconds until the daily spin is offered, 0 when it is: until a new install's first wait ends,
    /// or, once today's is paid, until the next local midnight.
    float TimeToNextDailySpin();
    /// Whether the daily spin of today's local date was paid.
    bool IsDailySpinClaimedToday() const;
    /// Draws anew at every call: true with levelSpinProbability, never while the first-time tutorial
    /// runs or when no spin can be made.
    bool IsLevelSpinAvailable();
    /// A fixed level-spin chance in place of the config's (clamped to 0..1); none: the config's.
    void SetLevelSpinChance(std::optional<float> chance);
    /// The level spin costs no placement.
    bool IsLevelSpinFree() const { return true; }

    int PrizesCollected() const { return prizesCollected_.Value(); }
    int NumLevelSpins() const { return numLevelSpins_.Value(); }
    bool IsDailySpin() const { return isDailySpin_; }
    int LastPrizeIndex() const { return lastPrizeIndex_; }
    /// The chosen prize's amount (0 without a spin).
    int LastPrize() const;
    /// Counts the spins started in this run; a window pays only the spin it was made for.
    int SpinNumber() const { return spinNumber_; }
    /// Whether the spin in progress has been paid.
    bool IsPrizeClaimed() const { return paid_; }
    /// The spin's own draws (a test seeds them).
    SpinDraws& Draws() { return draws_; }

    /// Seconds since the process started; the frame loop's real time unless a test sets a source.
    void SetTimeSource(std::function<double()> now) { now_ = std::move(now); }

private:
    double Now() const;
    LocalDate Today() const;
    /// Writes `amount` with the booking (when `book`) in one store transaction; false when refused.
    bool Pay(int amount, bool book);

    PreferencesStore* store_;
    IntPP prizesCollected_;
    IntPP dailySpinClaimDay_;
    IntPP dailySpinClaimYear_;
    IntPP numLevelSpins_;
    BoolPP isNew_;

    bool isDailySpin_ = false;
    int spinNumber_ = 0;
    int lastPrizeIndex_ = 0;
    double dailySpinEnableTimestamp_ = 0.0;
    /// The spin in progress: started by GetPrizeIndex, paid by the claim, doubled once.
    bool started_ = false;
    bool claimed_ = false;
    bool paid_ = false;
    bool doubled_ = false;
    std::optional<float> levelSpinChance_;
    std::string reportedProblem_;
    SpinDraws draws_;
    std::function<double()> now_;
};

}  // namespace vora
