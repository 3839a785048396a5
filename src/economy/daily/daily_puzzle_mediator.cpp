/*
 * Connects the daily puzzle button to the daily record and to level navigation. A win signal, the
 * button's own periodic call and registration all lead to Refresh, which reads the model anew. A
 * press loads today's level, or keeps the one on the board, and then switches tabs after a short
 * delay.
 */
#include "economy/daily/daily_puzzle_mediator.hpp"

#include "engine/core/log.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/scene_object.hpp"
#include "framework/utils/pending_work.hpp"
#include "progression/packs/daily_level_id.hpp"
#include "progression/screens/level_button.hpp"

namespace vora {
namespace {

Routine ShowGameplayTabSoon(ILevelPackNavigation* navigation) {
    // Lives in the coroutine across the wait, so the work counts as pending until the tab has been
    // shown.
    PendingWork::Scope pending;
    co_await WaitForSeconds(LevelButtonMediator::kTabDelay);
    navigation->ShowGameplayTab();
}

}  // namespace

void DailyPuzzleMediator::OnRegister() {
    connections += dailyPuzzleWon->AddListener([this](int) { Refresh(); });
    view->onRefresh = [this] { Refresh(); };
    VoraButtonMediator<DailyPuzzleButton>::OnRegister();
    Refresh();
}

void DailyPuzzleMediator::OnRemove() {
    connections.Clear();
    // The callback captures this mediator, so it must not stay on the view after removal.
    view->onRefresh = nullptr;
    VoraButtonMediator<DailyPuzzleButton>::OnRemove();
}

void DailyPuzzleMediator::Refresh() {
    const bool prize = dailyPuzzleModel->IsPrizeAvailable();
    view->Show(prize, DailyPuzzleModel::kPrize, dailyPuzzleModel->CurrentStreak());
}

void DailyPuzzleMediator::OnClick() {
    const DailyDate today = dailyPuzzleModel->Today();
    const Tuple<int, int> level = DailyLevelOf(today);
    Log::Info("[DailyPuzzle] Playing the puzzle of " + today.ToIso());
    navigation->RequestLevelPlacement();
    // Compared with today's level so that a puzzle in progress is not loaded again and its state
    // lost.
    const std::optional<Tuple<int, int>> loaded = navigation->LoadedLevel();
    if (loaded && *loaded == level) {
        // Already on the board: a solved one starts over (a replay), one in play goes on.
        if (gameplayModel->IsLevelSolved()) gameplayModel->RestartLevel();
    } else {
        navigation->PlayLevel(level);
    }
    view->StartRoutine(ShowGameplayTabSoon(navigation));
}

}  // namespace vora
