#pragma once
// The outcome of one won level, as the win commands receive it.

namespace vora {

/// Which level was won and with how many stars; set once by the constructor.
class GameplayWinData {
public:
    GameplayWinData() = default;
    GameplayWinData(int packID, int levelID, int stars, int totalStars)
        : packID_(packID), levelID_(levelID), stars_(stars), totalStars_(totalStars) {}

    int packID() const { return packID_; }
    int levelID() const { return levelID_; }
    /// Stars collected.
    int stars() const { return stars_; }
    /// Stars the level offers.
    int totalStars() const { return totalStars_; }

    bool operator==(const GameplayWinData&) const = default;

private:
    int packID_ = -1;
    int levelID_ = -1;
    int stars_ = 0;
    int totalStars_ = 0;
};

}  // namespace vora
