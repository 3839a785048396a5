/*
 * Tracks the last daily win and the streak, and pays the prize at most once per day. Dates are
 * compared as day numbers taken from the local clock. RecordWin updates the save and the coin
 * balance in one store write, and restores the save in memory if that write fails.
 */
#include "economy/daily/daily_puzzle_model.hpp"

#include <algorithm>
#include <string>

#include "economy/spin/local_date.hpp"
#include "engine/core/log.hpp"

namespace vora {

DailyPuzzleModel::DailyPuzzleModel(PreferencesStore& store) : JSONSave<DailyPuzzleSave>(store, kSaveKey) {}

DailyDate DailyPuzzleModel::Today() const {
    if (!localClock) return {};
    const LocalDate local = LocalDateOf(localClock->NowFileTime());
    const DailyDate today{local.year, local.month, local.day};
    return IsValidDailyDate(today) ? today : DailyDate{};
}

std::optional<DailyDate> DailyPuzzleModel::LastWonDate() const {
    return ParseIsoDate(save.lastWonDate);
}

// The last win must lie strictly before today, so a clock set back from the 10th to the 9th after
// a win on the 10th offers no second prize.
bool DailyPuzzleModel::IsPrizeAvailable() const {
    const std::optional<DailyDate> last = LastWonDate();
    return !last || last->DaysSince1970() < Today().DaysSince1970();
}

int DailyPuzzleModel::CurrentStreak() const {
    const std::optional<DailyDate> last = LastWonDate();
    if (!last) return 0;
    const int64_t gap = Today().DaysSince1970() - last->DaysSince1970();
    // A win yesterday still counts, since today's puzzle can extend the streak. A gap of 2 or more
    // days, or a win dated after today, gives 0.
    return gap == 0 || gap == 1 ? std::max(0, save.streak) : 0;
}

int DailyPuzzleModel::RecordWin(const DailyDate& date) {
    const DailyDate today = Today();
    if (!(date == today)) {
        Log::Info("[DailyPuzzle] The puzzle of " + date.ToIso() + " was won; only today's (" + today.ToIso() +
                  ") pays.");
        return 0;
    }
    if (!IsPrizeAvailable()) {
        Log::Info("[DailyPuzzle] The puzzle of " + date.ToIso() +
                  " was won again; its prize was paid before.");
        return 0;
    }
    const DailyPuzzleSave before = save;
    // Worked out before lastWonDate changes, as CurrentStreak depends on it: a streak of 4 won
    // yesterday becomes 5, while after a missed day it starts again at 1.
    const int streak = CurrentStreak() + 1;
    save.lastWonDate = date.ToIso();
    save.streak = streak;
    save.bestStreak = std::max(save.bestStreak, streak);
    save.wins = save.wins < 0 ? 1 : save.wins + 1;
    int change = 0;
    bool stored = false;
    try {
        stored = WriteTogetherWith([&] {
            // StoreCurrency keeps listeners silent until the write has succeeded. `change` can be
            // below kPrize when the balance reaches the int limit.
            if (economyModel) change = economyModel->StoreCurrency(kPrize);
        });
    } catch (...) {
        save = before;
        throw;
    }
    if (!stored) {
        // Neither reached the file; a later save must not store the win alone.
        save = before;
        Log::Error("[DailyPuzzle] The win of " + date.ToIso() +
                   " could not be stored; its prize stays unpaid.");
        return 0;
    }
    if (economyModel) economyModel->ShowCurrencyChange(change);
    Log::Info("[DailyPuzzle] Paid " + std::to_string(kPrize) + " for the puzzle of " + date.ToIso() +
              "; streak " + std::to_string(streak) + ".");
    return kPrize;
}

}  // namespace vora
