#pragma once
// Localization keys of the puzzle of the day's entry and shop button.

namespace vora {

struct DailyPuzzleTexts {
    static constexpr const char* kTitle = "daily.title";
    /// Before today's win: the prize still waits.
    static constexpr const char* kPlay = "daily.play";
    /// After today's win: replays pay nothing.
    static constexpr const char* kSolved = "daily.solved";
    /// "{0}" is the count of days in a row.
    static constexpr const char* kStreak = "daily.streak";
};

}  // namespace vora
