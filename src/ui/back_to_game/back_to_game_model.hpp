#pragma once
// When the back-to-game notice shows: 3 s of game time after the player left the gameplay tab for
// a menu tab, at most three times per installation ("BackToGame.ViewCounter" counts the showings
// and only grows), and only once a level has been loaded (a start on the pack list would use up a
// showing for nothing). Every tab switch and every opened pack hides the notice and cancels a
// pending show.
#include <memory>
#include <optional>

#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/runtime/routine.hpp"
#include "engine/runtime/routine_runner.hpp"
#include "framework/persistence/int_pp.hpp"
#include "ui/back_to_game/back_to_game_signals.hpp"
#include "ui/tabs/igameplay_tab_gate.hpp"
#include "ui/tabs/level_pack_signals.hpp"
#include "ui/tabs/tab_signals.hpp"
#include "ui/tabs/tab_type.hpp"

namespace vora {

/// Schedules the back-to-game notice.
class BackToGameModel {
public:
    /// The notice shows at most this many times per installation.
    static constexpr int NUM_VIEWS = 3;
    /// Seconds of game time in a menu before the notice shows.
    static constexpr double DELAY = 3.0;
    static constexpr const char* kViewCounterKey = "BackToGame.ViewCounter";

    ShowBackToGameSignal* showBackToGame = nullptr;
    HideBackToGameSignal* hideBackToGame = nullptr;
    TabShowingSignal* tabShowing = nullptr;
    ShowLevelPackSignal* showLevelPack = nullptr;
    PreferencesStore* preferences = nullptr;
    /// Whether a level has been loaded (bound by the gameplay flow).
    IGameplayTabGate* gameplayGate = nullptr;
    VORA_INJECT(showBackToGame, hideBackToGame, tabShowing, showLevelPack, preferences, gameplayGate)

    BackToGameModel() = default;
    ~BackToGameModel();
    BackToGameModel(const BackToGameModel&) = delete;
    BackToGameModel& operator=(const BackToGameModel&) = delete;

    /// Listens to tab switches and opened packs.
    void Init();

    /// How often the notice has been shown on this installation.
    int ViewCounter() const;
    /// True while a show is pending.
    bool ShowPending() const { return static_cast<bool>(showCor_); }
    /// The tab of the last switch (Gameplay before the first).
    TabType CurrentTab() const { return currentTab_; }

private:
    void OnTabShowing(TabType tab);
    void Reset();
    void ShowNow();
    static Routine ShowLater(BackToGameModel* model, std::weak_ptr<const void> alive);

    std::optional<IntPP> viewCounter_;
    RoutineHandle showCor_;
    TabType currentTab_ = TabType::Gameplay;
    ConnectionGroup connections_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

}  // namespace vora
