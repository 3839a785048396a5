/*
 * Shows the daily puzzle's state as its mediator hands it over through Show, and asks for fresh
 * values about once a second through onRefresh, so a change of date appears without a press.
 */
#include "economy/daily/daily_puzzle_button.hpp"

#include <string>

#include "economy/daily/daily_puzzle_texts.hpp"
#include "engine/runtime/engine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/ui_text.hpp"
#include "ui/kit/ui_labels.hpp"

namespace vora {

void DailyPuzzleButton::Show(bool prizeAvailable, int prize, int streakDays) {
    if (status) SetTextKey(*status, prizeAvailable ? DailyPuzzleTexts::kPlay : DailyPuzzleTexts::kSolved);
    if (prizeGO) prizeGO->SetActive(prizeAvailable);
    if (prizeAmount) prizeAmount->text = std::to_string(prize);
    if (streak) {
        streak->Object().SetActive(streakDays > 0);
        if (streakDays > 0) SetTextKey(*streak, DailyPuzzleTexts::kStreak, {std::to_string(streakDays)});
    }
}

void DailyPuzzleButton::Update() {
    VoraButton::Update();
    Engine* engine = Engine::Current();
    // Unscaled time keeps the checks going when game time is slowed or paused.
    sinceRefresh_ += engine ? engine->Loop().Time().unscaledDeltaTime : 0.0;
    if (sinceRefresh_ < kRefreshSeconds) return;
    // Any excess is dropped: a long frame causes one refresh, not several.
    sinceRefresh_ = 0.0;
    if (onRefresh) onRefresh();
}

}  // namespace vora
