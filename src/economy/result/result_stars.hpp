#pragma once
// The star arc of the result window: the level's stars on a circle whose top is the view's origin,
// the middle one upright at full size and the others tilting and shrinking towards the sides.
// Earned stars pop in one after another; the rest stay inactive; stars beyond the level's total
// are hidden. The first star stands where reading starts: on the left, on the right for a
// right-to-left reader.
#include <vector>

#include "economy/result/result_sounds.hpp"
#include "engine/runtime/behaviour.hpp"

namespace vora {

class ResultStar;

/// Lays out and animates the result stars.
class ResultStars : public Behaviour {
public:
    /// Radius of the arc's circle, whose centre lies `radius` below the origin.
    float radius = 600.0f;
    /// Degrees between neighbouring stars.
    float angle = 20.0f;
    /// Shrink per degree away from the top.
    float scale = 0.01f;
    /// Seconds before the first star pops in, and between two stars.
    float initDelay = 1.0f;
    float starDelay = 0.35f;
    /// Lays the stars out from the right, for a right-to-left reader.
    bool rightToLeft = false;
    /// The ResultStar children, found when the view is created.
    std::vector<ResultStar*> starList;

    /// Shows the first `totalStars` stars and pops in the first `stars` of them in order.
    void SetAnimation(int stars, int totalStars, IResultSounds* sounds = nullptr);
    /// Places the shown stars on the arc.
    void Layout();

protected:
    void Awake() override;
    void LateUpdate() override { Layout(); }
};

}  // namespace vora
