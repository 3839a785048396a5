/*
 * Keeps the coin balance, the hint count and the free-reward timer in the preferences store.
 * Balance changes all end in StoreBalance, which holds them to the int range and returns the
 * change really stored. The paths through SetBalance tell the listeners at once, while the Store
 * methods leave that to the caller, who calls ShowCurrencyChange later. The timer is one stored
 * moment from which the remaining wait is worked out on request. Config and clock must be injected
 * before Initialize and before prices or timed rewards are used; plain balance calls need only the
 * store.
 */
#include "economy/currency/economy_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "framework/core/action_extensions.hpp"

namespace vora {
namespace {

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
/// Beyond any wait an authored config holds (about 3000 years), so tick sums cannot overflow.
constexpr float kMaxTicks = 1e18f;
/// A wait this much longer than possible means the clock was set back.
constexpr float kSetBackToleranceSeconds = 1.0f;

/// Whole ticks of a span in seconds, divided in single precision as the stored moments expect.
int64_t SecondsToTicks(float seconds) {
    // One second gives about 10,000,000 ticks. The clamp comes before the cast because converting
    // a float outside the int64 range is undefined, and NaN is caught first because a clamp would
    // let it through.
    const float ticks = seconds / EconomyModel::ToSeconds;
    if (std::isnan(ticks)) return 0;
    return static_cast<int64_t>(std::clamp(ticks, -kMaxTicks, kMaxTicks));
}

// A sum can overflow only when both numbers have the same sign, so the sign of `b` alone tells
// which end of the range to return.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

EconomyModel::EconomyModel(PreferencesStore& store)
    : store_(&store),
      currency_(store, kCurrencyKey, 0),
      rewardedCurrencyTimestamp_(store, kRewardedCurrencyTimestampKey, 0),
      numHintsUsed_(store, kNumHintsUsedKey, 0),
      isNew_(store, kIsNewKey, true) {}

const EconomyConfig& EconomyModel::Config() const {
    if (!economyConfig) throw GeneralError("EconomyModel is used before it was injected");
    return *economyConfig;
}

int64_t EconomyModel::Now() const {
    if (!localClock) throw GeneralError("EconomyModel is used before it was injected");
    return localClock->NowFileTime();
}

// With a reward time of 600 s and a first delay of 120 s the stamp lies 480 s in the past, so
// RewardedTimeRemaining gives 600 - 480 = 120 s.
void EconomyModel::Initialize() {
    if (!isNew_.Value()) return;
    const EconomyConfig& config = Config();
    // Placed so that the first wait is firstRewardedCurrencyDelay rather than a full wait.
    const int64_t stamp = SaturatingAdd(SaturatingAdd(Now(), -SecondsToTicks(config.rewardedCurrencyTime)),
                                        SecondsToTicks(config.firstRewardedCurrencyDelay));
    rewardedCurrencyTimestamp_.SetValue(stamp);
    // Cleared last, so an error thrown by Config or Now leaves the set-up to be done on the next
    // run.
    isNew_.SetValue(false);
}

int EconomyModel::CurrencyAmount() const {
    return currency_.Value();
}

// Adding 100 to a balance of 2147483640 stores 2147483647 and returns 7, not 100. The difference
// is clamped too, since two ints can lie further apart than an int can hold.
int EconomyModel::StoreBalance(int64_t balance) {
    const int64_t before = currency_.Value();
    const int64_t after = std::clamp(balance, kIntMin, kIntMax);
    currency_.SetValue(static_cast<int>(after));
    return static_cast<int>(std::clamp(after - before, kIntMin, kIntMax));
}

void EconomyModel::SetBalance(int64_t balance) {
    ShowCurrencyChange(StoreBalance(balance));
}

void EconomyModel::AddCurrency(int amount) {
    SetBalance(static_cast<int64_t>(CurrencyAmount()) + amount);
}

int EconomyModel::StoreCurrency(int amount) {
    return StoreBalance(static_cast<int64_t>(CurrencyAmount()) + amount);
}

void EconomyModel::ShowCurrencyChange(int change) {
    ActionExtensions::Dispatch(OnCurrencyRefresh, change);
}

bool EconomyModel::TryUseCurrency(int amount) {
    const int balance = CurrencyAmount();
    if (balance < amount) return false;
    SetBalance(static_cast<int64_t>(balance) - amount);
    return true;
}

// A negative price is refused because subtracting it would raise the balance.
std::optional<int> EconomyModel::StoreSpend(int price) {
    const int balance = CurrencyAmount();
    if (price < 0 || balance < price) return std::nullopt;
    return StoreBalance(static_cast<int64_t>(balance) - price);
}

int EconomyModel::NumHintsUsed() const {
    return numHintsUsed_.Value();
}

int EconomyModel::GetHintPrice() const {
    return Config().GetHintPrice(NumHintsUsed());
}

bool EconomyModel::TryUseHint() {
    // Opened before the payment so that the new balance and the new hint count are committed as
    // one step. Listeners are told only after the commit, so they never count down for a payment
    // the store refused.
    PreferencesStore::Transaction step(*store_);
    const std::optional<int> spent = StoreHintPayment();
    if (!spent) return false;
    if (!step.Commit()) {
        Log::Error("[Economy] The hint could not be paid: the store refused the payment.");
        return false;
    }
    ShowCurrencyChange(*spent);
    return true;
}

std::optional<int> EconomyModel::StoreHintPayment() {
    // Read before the count goes up, because the count selects the price. With prices 10 and 20,
    // one hint used and 50 coins, this takes 20, leaves 30, returns -20 and makes the count 2.
    const int price = GetHintPrice();
    const int balance = CurrencyAmount();
    if (balance < price) return std::nullopt;
    const int change = StoreBalance(static_cast<int64_t>(balance) - price);
    const int used = NumHintsUsed();
    // At the int limit the count stays where it is instead of overflowing; the hint is still paid.
    if (used < std::numeric_limits<int>::max()) numHintsUsed_.SetValue(used + 1);
    return change;
}

float EconomyModel::RewardedTimeRemaining() {
    const EconomyConfig& config = Config();
    const int64_t now = Now();
    const int64_t stamp = rewardedCurrencyTimestamp_.Value();
    // Through double: a stored moment far from now must not overflow the difference.
    const auto elapsed = static_cast<float>(static_cast<double>(stamp) - static_cast<double>(now));
    // `elapsed` is stamp minus now, so it is negative for a past stamp: 600 s of wait with a stamp
    // 200 s old leaves 400 s.
    float remaining = config.rewardedCurrencyTime + elapsed * ToSeconds;

    // Right after a claim the wait is the reward time, and after the first start it is the first
    // delay, so the larger of the two bounds any genuine wait.
    const float longest = std::max(config.rewardedCurrencyTime, config.firstRewardedCurrencyDelay);
    if (remaining > longest + kSetBackToleranceSeconds) {
        Log::Warning("[Economy] The local clock went back; the free currency wait starts over.");
        // Placed so that the next call finds `longest` again: with a reward time of 60 s and a
        // first delay of 120 s the stamp goes 60 s ahead of now, and 60 + 60 = 120.
        rewardedCurrencyTimestamp_.SetValue(
            SaturatingAdd(now, SecondsToTicks(longest) - SecondsToTicks(config.rewardedCurrencyTime)));
        remaining = longest;
    }
    return std::max(0.0f, remaining);
}

// A claim that is not time-limited neither checks nor moves the timer. A time-limited one restarts
// it from the moment of the claim, so time spent past the end of the wait is not credited to the
// next.
bool EconomyModel::TryAddRewardedCurrency(bool isTimeLimited) {
    if (isTimeLimited && RewardedTimeRemaining() > 0.0f) return false;
    AddCurrency(Config().rewardedCurrencyAmount);
    if (isTimeLimited) rewardedCurrencyTimestamp_.SetValue(Now());
    return true;
}

std::string EconomyModel::GetJson() const {
    return ToJsonText(EconomySave{CurrencyAmount()});
}

// Keeps the larger balance, so merging the same save again changes nothing and returns false. A
// raise goes through SetBalance, and listeners see it as an ordinary gain.
bool EconomyModel::Merge(const EconomySave& save) {
    Log::Info("[CloudSave]: Merging Economy :: coin = " + std::to_string(save.coin));
    const int balance = CurrencyAmount();
    const int best = std::max(save.coin, balance);
    if (best == balance) return false;
    SetBalance(best);
    Log::Info("[CloudSave]: Economy data merged!");
    return true;
}

}  // namespace vora
