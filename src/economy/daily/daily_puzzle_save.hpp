#pragma once
// The record of the puzzle of the day under "DailyPuzzle.Save":
//   {"lastWonDate":"2027-01-15","streak":3,"bestStreak":5,"wins":12}
// `lastWonDate` is the local date of the last won puzzle of the day ("" before the first), whose
// win paid that day's prize; `streak` counts the days in a row up to it.
#include <string>

#include "engine/core/json.hpp"

namespace vora {

struct DailyPuzzleSave {
    std::string lastWonDate;
    int streak = 0;
    int bestStreak = 0;
    int wins = 0;
    VORA_JSON(DailyPuzzleSave, lastWonDate, streak, bestStreak, wins)
};

}  // namespace vora
