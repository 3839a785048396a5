#pragma once
// The collected and possible stars of a pack, shown only for an unlocked pack with stars.
#include "engine/runtime/component.hpp"

namespace vora {

class IntCounter;

/// A card's star counter.
class LevelPackStars : public Component {
public:
    IntCounter* counter = nullptr;

    void SetData(int stars, int totalStars, bool unlocked);
    void SetStars(int stars) { SetData(stars, totalStars_, unlocked_); }
    void SetTotalStars(int totalStars) { SetData(stars_, totalStars, unlocked_); }
    void SetUnlocked(bool unlocked) { SetData(stars_, totalStars_, unlocked); }
    bool Visible() const { return totalStars_ > 0 && unlocked_; }

private:
    int stars_ = 0;
    int totalStars_ = 0;
    bool unlocked_ = false;
};

}  // namespace vora
