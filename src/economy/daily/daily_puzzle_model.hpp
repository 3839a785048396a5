#pragma once
// The puzzle of the day: which date is today (the local clock's calendar date), whether its prize
// is still to be won, and the streak of days in a row won. The first win of a date pays
// `kPrize` coins and books the date in one store transaction (the record with
// JSONSave::WriteTogetherWith, the coins inside it with EconomyModel::StoreCurrency): a kill at any
// moment leaves both or neither. A replay of a date already won pays nothing and changes nothing.
#include <optional>

#include "economy/currency/economy_model.hpp"
#include "economy/daily/daily_puzzle_save.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/local_clock.hpp"
#include "framework/persistence/json_save.hpp"
#include "generation/daily_level.hpp"

namespace vora {

/// The puzzle of the day's prize and streak.
class DailyPuzzleModel : public JSONSave<DailyPuzzleSave> {
public:
    static constexpr const char* kSaveKey = "DailyPuzzle.Save";
    /// Coins the first win of a date pays.
    static constexpr int kPrize = 100;

    /// The record lives in `store`, which must outlive the model.
    explicit DailyPuzzleModel(PreferencesStore& store);

    EconomyModel* economyModel = nullptr;
    ILocalClock* localClock = nullptr;
    VORA_INJECT(economyModel, localClock)

    /// Today's local date (1970-01-01 without a clock or before 1970).
    DailyDate Today() const;
    /// Whether today's puzzle still pays its prize.
    bool IsPrizeAvailable() const;
    /// Days in a row won up to today: the saved streak while its last day is today or yesterday,
    /// 0 once a day was missed.
    int CurrentStreak() const;
    int BestStreak() const { return save.bestStreak; }
    /// The date of the last paid win, none before the first (or when the record's date is unusable).
    std::optional<DailyDate> LastWonDate() const;

    /// Books a win of the puzzle of `date`. The first win of today's date pays the prize and counts in
    /// the streak, in one step; returns the coins paid (0 for a replay, another day's puzzle, or a
    /// step the store refused: logged, nothing changed).
    int RecordWin(const DailyDate& date);
};

}  // namespace vora
