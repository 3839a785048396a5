#pragma once
// The currency counter's sounds. The audio feature binds its implementation; without one the
// counter is silent.
namespace vora {

/// Sounds of currency changes.
class ICurrencySounds {
public:
    virtual ~ICurrencySounds() = default;
    /// Any spend.
    virtual void PlayCurrencySpent() = 0;
    /// A gain above CurrencyView::DIFF_THRESHOLD.
    virtual void PlayCurrencyGainBig() = 0;
};

/// Sounds that do nothing.
class NullCurrencySounds final : public ICurrencySounds {
public:
    void PlayCurrencySpent() override {}
    void PlayCurrencyGainBig() override {}
};

}  // namespace vora
