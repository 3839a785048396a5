#pragma once
// The puzzle of the day's signal; DailyPuzzleModule binds it as a single instance.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// A puzzle of the day was won (the coins paid: the prize, or 0 for a replay). Caused by
/// RecordDailyWinCommand at the winning move, after the win is booked; the buttons refresh.
class DailyPuzzleWonSignal : public VoraSignal<int> {};

}  // namespace vora
