#pragma once
// Currency paid for each newly earned star of a won level.
//
// SEAM: the pack economy feature binds the rate of its config here; until then a fixed rate is
// bound.
namespace vora {

/// Currency per newly earned star.
class IStarRewardRate {
public:
    virtual ~IStarRewardRate() = default;
    virtual int StarRewardAmount() const = 0;
};

/// A rate set in code.
class FixedStarRewardRate final : public IStarRewardRate {
public:
    /// The stand-in rate until the pack economy config provides one.
    static constexpr int kDefaultAmount = 10;

    explicit FixedStarRewardRate(int amount = kDefaultAmount) : amount_(amount) {}
    int StarRewardAmount() const override { return amount_; }

private:
    int amount_;
};

}  // namespace vora
