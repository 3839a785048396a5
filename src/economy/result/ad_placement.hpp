#pragma once
// SEAM: the ad placements feature owns this enumeration; declared here with its values until it
// lands.
namespace vora {

/// Every place where the game may show an advertisement.
enum class AdPlacement {
    Level = 0,
    Currency = 1,
    Focus = 2,
    DoubleSpin = 3,
    DoubleGift = 4,
    LevelPack = 5,
    LevelSpin = 6,
    Banner = 7,
};

}  // namespace vora
