#pragma once
// The record of one won level, carried by GameplayWonSignal.
//
// SEAM: the gameplay flow owns this record and its signals; until it lands they are declared here
// under the names the flow uses, so the flow can take them over unchanged.
namespace vora {

/// One won level: where, how many stars of how many, and how long the result waits.
struct GameplayWinData {
    /// Seconds between an ordinary win and its result window.
    static constexpr float kDefaultResultDelay = 0.75f;

    int packID = 0;
    int levelID = 0;
    /// Stars collected.
    int stars = 0;
    /// Stars the level can award.
    int totalStars = 0;
    /// Seconds between the win and the result window.
    float resultDelay = kDefaultResultDelay;
};

}  // namespace vora
