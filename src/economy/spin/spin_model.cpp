/*
 * Chooses, pays and books the wheel's spins. GetPrizeIndex starts a spin and resets its flags, and
 * ClaimPrize and DoublePrize then act on that one spin, both writing through Pay. The claim day,
 * claim year and counts live in the preferences store, while the spin in progress and the first
 * daily wait are kept in memory only. Initialize has to run after injection, because it reads the
 * config.
 */
#include "economy/spin/spin_model.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/runtime/engine.hpp"

namespace vora {
namespace {

constexpr double kSecondsPerTick = 1e-7;

}  // namespace

// The default claim day -1 equals no day of the year (1 to 366), so a fresh store has no daily
// spin claimed; year -1 marks a save without a year.
SpinModel::SpinModel(PreferencesStore& store)
    : store_(&store),
      prizesCollected_(store, kPrizesCollectedKey, 0),
      dailySpinClaimDay_(store, kDailySpinClaimDayKey, -1),
      dailySpinClaimYear_(store, kDailySpinClaimYearKey, -1),
      numLevelSpins_(store, kNumLevelSpinsKey, 0),
      isNew_(store, kIsNewKey, true) {}

double SpinModel::Now() const {
    if (now_) return now_();
    Engine* engine = Engine::Current();
    return engine ? engine->Loop().Time().unscaledTime : 0.0;
}

LocalDate SpinModel::Today() const {
    return LocalDateOf(localClock ? localClock->NowFileTime() : 0);
}

// CanSpin is called for its log entry alone. The wait's end is not stored but the cleared isNew_
// flag is, so a restart during the wait offers the daily spin at once.
void SpinModel::Initialize() {
    CanSpin();
    if (!isNew_.Value()) return;
    const float delay = spinConfig ? spinConfig->firstDailySpinDelay : 0.0f;
    dailySpinEnableTimestamp_ = Now() + std::max(0.0f, delay);
    isNew_.SetValue(false);
}

// The last problem is remembered so that repeated calls log it once; a valid config clears it, and
// the same problem would be logged again if it came back.
bool SpinModel::CanSpin() {
    std::string problem = spinConfig ? spinConfig->CheckValues() : "no SpinConfig is loaded";
    if (problem.empty()) {
        reportedProblem_.clear();
        return true;
    }
    if (problem != reportedProblem_) {
        Log::Error("[Spin] SpinConfig cannot be used: " + problem + "; no spin is offered.");
        reportedProblem_ = std::move(problem);
    }
    return false;
}

int SpinModel::GetPrizeIndex(bool isDailySpin) {
    isDailySpin_ = isDailySpin;
    ++spinNumber_;
    started_ = claimed_ = paid_ = doubled_ = false;
    lastPrizeIndex_ = 0;
    if (!CanSpin()) return 0;
    started_ = true;
    const std::vector<int>& fixed = spinConfig->ftueIndices;
    const int collected = PrizesCollected();
    // The count rises only when a spin is paid, so an unpaid spin gets the same fixed position
    // again. With ftueIndices {2, 5}, a count of 1 gives position 5 and a count of 2 goes on to
    // the weighted draw.
    if (collected >= 0 && static_cast<std::size_t>(collected) < fixed.size()) {
        lastPrizeIndex_ = fixed[static_cast<std::size_t>(collected)];
        return lastPrizeIndex_;
    }
    // Every position once, its chance its weight over the sum of weights.
    int64_t total = 0;
    for (const SpinPrizeData& prize : spinConfig->prizes) total += prize.weight;
    // Weights 5, 0, 20, 25, 30, 20 sum to 100; a pick of 24 falls to 19, 19 and then -1, which
    // chooses position 2. A weight of 0 can never take the pick below 0.
    int64_t pick = draws_.Below(total);
    for (std::size_t i = 0; i < spinConfig->prizes.size(); ++i) {
        pick -= spinConfig->prizes[i].weight;
        if (pick < 0) {
            lastPrizeIndex_ = static_cast<int>(i);
            break;
        }
    }
    return lastPrizeIndex_;
}

int SpinModel::LastPrize() const {
    if (!started_ || !spinConfig || lastPrizeIndex_ < 0 ||
        static_cast<std::size_t>(lastPrizeIndex_) >= spinConfig->prizes.size())
        return 0;
    return spinConfig->prizes[static_cast<std::size_t>(lastPrizeIndex_)].prize;
}

// The date is read at payment, so a daily spin started before midnight and paid after it counts
// for the new day. The currency change is shown only after the commit, so a refused payment is
// never displayed.
bool SpinModel::Pay(int amount, bool book) {
    if (!economyModel) return false;
    PreferencesStore::Transaction step(*store_);
    const int change = economyModel->StoreCurrency(amount);
    if (book) {
        if (isDailySpin_) {
            const LocalDate today = Today();
            dailySpinClaimDay_.SetValue(today.dayOfYear);
            dailySpinClaimYear_.SetValue(today.year);
        } else {
            numLevelSpins_.SetValue(NumLevelSpins() + 1);
        }
        prizesCollected_.SetValue(PrizesCollected() + 1);
    }
    if (!step.Commit()) {
        Log::Error("[Spin] The prize could not be paid: the store refused the payment; nothing was paid.");
        return false;
    }
    economyModel->ShowCurrencyChange(change);
    return true;
}

bool SpinModel::ClaimPrize() {
    if (!started_ || claimed_) return false;
    // Sets claimed_ without paid_, which makes a later DoublePrize pay nothing as well.
    if (isDailySpin_ && IsDailySpinClaimedToday()) {
        claimed_ = true;
        Log::Warning("[Spin] Today's daily spin was paid before; this spin pays nothing.");
        return false;
    }
    const int prize = LastPrize();
    // Doubled in 64 bits and capped: a prize of 1,500,000,000 pays 2,147,483,647 rather than
    // overflowing.
    const int amount =
        doubled_ ? static_cast<int>(std::min<int64_t>(int64_t{2} * prize, std::numeric_limits<int>::max()))
                 : prize;
    // A refused step leaves claimed_ false and drops the double, so both can be asked for again.
    if (!Pay(amount, true)) {
        doubled_ = false;
        return false;
    }
    claimed_ = paid_ = true;
    Log::Info("[Spin] Paid " + std::to_string(amount) +
              (isDailySpin_ ? " for the daily spin" : " for a level spin") + " at position " +
              std::to_string(lastPrizeIndex_) + (doubled_ ? ", doubled." : "."));
    return true;
}

// Before the claim, the flag makes ClaimPrize pay twice the prize in its single step. After it,
// only the prize is added, without booking, so one spin never counts twice.
bool SpinModel::DoublePrize() {
    if (!started_ || doubled_) return false;
    if (!claimed_) {
        doubled_ = true;
        return ClaimPrize();
    }
    if (!paid_) return false;
    if (!Pay(LastPrize(), false)) return false;
    doubled_ = true;
    Log::Info("[Spin] Paid " + std::to_string(LastPrize()) + " for the double.");
    return true;
}

bool SpinModel::IsDailySpinClaimedToday() const {
    const LocalDate today = Today();
    if (dailySpinClaimDay_.Value() != today.dayOfYear) return false;
    // A save from before the year was kept: that day of the current year only.
    const int year = dailySpinClaimYear_.Value();
    return year < 0 || year == today.year;
}

// Two clocks are used: the first wait runs on process seconds, the wait after a claim on the local
// clock. At 22:00 the remaining 72,000,000,000 ticks give 7200 seconds.
float SpinModel::TimeToNextDailySpin() {
    if (!IsDailySpinClaimedToday())
        return static_cast<float>(std::max(0.0, dailySpinEnableTimestamp_ - Now()));
    const int64_t now = localClock ? localClock->NowFileTime() : 0;
    const int64_t ticks = NextLocalMidnight(now) - now;
    return static_cast<float>(std::max<int64_t>(0, ticks) * kSecondsPerTick);
}

bool SpinModel::IsDailySpinAvailable() {
    return CanSpin() && TimeToNextDailySpin() <= 0.0f;
}

bool SpinModel::IsLevelSpinAvailable() {
    if (!CanSpin()) return false;
    const float chance = levelSpinChance_ ? *levelSpinChance_ : spinConfig->levelSpinProbability;
    // Unit stays below 1, so a chance of 0 never offers a spin and a chance of 1 passes each draw.
    const bool draw = draws_.Unit() < static_cast<double>(chance);
    return draw && !(ftueState && ftueState->IsFTUE());
}

void SpinModel::SetLevelSpinChance(std::optional<float> chance) {
    // The negated test also turns NaN into 0.
    if (chance && !(*chance >= 0.0f)) chance = 0.0f;
    if (chance && *chance > 1.0f) chance = 1.0f;
    levelSpinChance_ = chance;
}

}  // namespace vora
