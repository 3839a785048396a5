#pragma once
// Measures of a scrambled level that decide whether it is worth shipping.
#include <cstdint>

#include "puzzle/level_model.hpp"

namespace vora {

/// Taps needed to bring every tile to a properly rotated position.
int32_t MinimumTapsToSolve(const LevelModel& level);
/// Every destination is lit in the level's current (scrambled) state.
bool IsWonAsLoaded(LevelModel& level);
/// Not won as loaded and at least `minimumTaps` taps from solved.
bool IsShippable(LevelModel& level, int32_t minimumTaps = 3);

}  // namespace vora
