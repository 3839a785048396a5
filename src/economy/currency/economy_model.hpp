#pragma once
// The soft currency: the balance, the hint price ladder and the timer of the free
// currency offer. Every value lives in the preferences store and is read and
// written through at once; the model keeps no copy.
//
// The timer keeps moments as local file times (see ILocalClock). Setting the clock
// back would stretch the wait by the amount set back; the model notices a wait
// longer than it can ever be and restarts it from its full length instead.
#include <cstdint>
#include <optional>
#include <string>

#include "economy/currency/economy_config.hpp"
#include "economy/currency/economy_save.hpp"
#include "engine/di/injector.hpp"
#include "engine/di/signal.hpp"
#include "engine/platform/local_clock.hpp"
#include "framework/persistence/bool_pp.hpp"
#include "framework/persistence/icloud_saveable.hpp"
#include "framework/persistence/int_pp.hpp"
#include "framework/persistence/long_pp.hpp"

namespace vora {

/// The currency balance and what spends and earns it.
class EconomyModel : public ICloudSaveable<EconomySave> {
public:
    /// Seconds per file-time tick.
    static constexpr float ToSeconds = 1e-7f;
    static constexpr const char* kCurrencyKey = "Economy.Currency";
    static constexpr const char* kRewardedCurrencyTimestampKey = "Economy.RewardedCurrencyTimestamp";
    static constexpr const char* kNumHintsUsedKey = "Economy.NumHintsUsed";
    static constexpr const char* kIsNewKey = "Economy.IsNew";

    /// Values live in `store`, which must outlive the model.
    explicit EconomyModel(PreferencesStore& store);

    EconomyConfig* economyConfig = nullptr;
    ILocalClock* localClock = nullptr;
    VORA_INJECT(economyConfig, localClock)

    /// The change of the balance: positive for a gain, negative for a spend.
    Signal<int> OnCurrencyRefresh;

    /// First-start set-up of the free currency timer; run once the fields are injected. Only the
    /// first run on an install has an effect.
    void Initialize();

    int CurrencyAmount() const;
    /// Adds any amount (the balance stops at the int range).
    void AddCurrency(int amount);
    /// Adds `amount` to the stored balance without telling the listeners yet; returns the change
    /// stored. For a payment written in one store transaction with what it pays for: the payer reports
    /// the change with ShowCurrencyChange when the player is to see the counter count up.
    int StoreCurrency(int amount);
    /// Tells the listeners (OnCurrencyRefresh) of a change StoreCurrency stored earlier.
    void ShowCurrencyChange(int change);
    /// Spends `amount` when the balance covers it; false and nothing changed otherwise.
    bool TryUseCurrency(int amount);
    /// Spends `price` from the stored balance without telling the listeners yet; the change stored
    /// (negative, 0 for a free item), or none with nothing changed when the balance does not cover
    /// it. For a purchase written in one store transaction with what it buys: the buyer reports the
    /// change with ShowCurrencyChange once the transaction is committed.
    std::optional<int> StoreSpend(int price);

    /// Hints paid for over the life of the install.
    int NumHintsUsed() const;
    /// The price of the next hint.
    int GetHintPrice() const;
    /// Pays the next hint; only a paid hint moves up the price ladder. The balance and the count of
    /// hints used change in one store transaction.
    bool TryUseHint();
    /// Spends the next hint's price from the stored balance and counts the hint, without telling the
    /// listeners yet; the change stored (the price, negative), or none with nothing changed when the
    /// balance does not cover it. For a purchase written in one store transaction with what it buys:
    /// the buyer reports the change with ShowCurrencyChange once the transaction is committed.
    std::optional<int> StoreHintPayment();

    /// Seconds until the next time-limited free reward, never below 0.
    float RewardedTimeRemaining();
    /// Pays the free currency; a time-limited claim only when the timer has run out, and it restarts
    /// the timer.
    bool TryAddRewardedCurrency(bool isTimeLimited);

    /// The balance as an EconomySave's JSON text.
    std::string GetJson() const override;
    /// Takes a higher cloud balance; true when the balance changed.
    bool Merge(const EconomySave& save) override;

private:
    const EconomyConfig& Config() const;
    int64_t Now() const;
    /// Stores the balance (held to the int range) and reports the change.
    void SetBalance(int64_t balance);
    /// Stores the balance (held to the int range); returns the change.
    int StoreBalance(int64_t balance);

    PreferencesStore* store_;
    IntPP currency_;
    LongPP rewardedCurrencyTimestamp_;
    IntPP numHintsUsed_;
    BoolPP isNew_;
};

}  // namespace vora
