#pragma once
// Currency paid for each newly earned star of a won level. The pack economy binds the rate of its
// config (`starRewardAmount`, EconomyStarRewardRate).
namespace vora {

/// Currency per newly earned star.
class IStarRewardRate {
public:
    virtual ~IStarRewardRate() = default;
    virtual int StarRewardAmount() const = 0;
};

}  // namespace vora
