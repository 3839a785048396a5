#pragma once
// The signals of the gameplay flow; GameplayModule binds them as single instances. The order of a
// level load, a move and a win, with their frames, is in docs/architecture.md ("Signals in order").
#include "framework/core/vora_signal.hpp"
#include "framework/utils/tuple.hpp"
#include "gameplay/flow/gameplay_win_data.hpp"

namespace vora {

/// Asks for a level to be played (pack index, level index). Caused by the context initializer at start
/// (the saved level) and by a level button of the level list (GameLevelPackNavigation::PlayLevel).
/// LoadGameplayCommand runs the load: LoadingGameplaySignal follows inside this dispatch, unless the
/// level is already the current one.
class LoadGameplaySignal : public VoraSignal<Tuple<int, int>> {};
/// A level load has started (the level loaded: pack index, level index; already
/// VoraApi::currentLevel). Caused by framework::GameplayModel::LoadLevel for every load: start,
/// level list, Continue, restart. Comes in the frame of the request, inside the dispatch of
/// LoadGameplaySignal, ContinueGameplaySignal or RestartGameplaySignal; GameplayLoadedSignal follows
/// about 0.3 s later (the loader's delay, then the scene load).
class LoadingGameplaySignal : public VoraSignal<Tuple<int, int>> {};
/// The gameplay scene of the level is ready and its board built (pack index, level index). Caused by
/// framework::GameplayModel's load at the end of frame n, the frame the fresh "Gameplay" scene started
/// in; about 18 frames after LoadingGameplaySignal. A level that opens with stars lit reports them
/// with StarsChangedSignal in frame n + 1. Listeners: the heads-up display (name, stars, caption),
/// hints (HintsCTARefreshSignal(false), HintActivatedSignal again on a restart with a paid hint),
/// FTUEModel (FTUERefreshSignal(false) once the tutorial levels are over), the pack screens.
class GameplayLoadedSignal : public VoraSignal<Tuple<int, int>> {};
/// The board began (true) or stopped (false) showing a level. Caused by the gameplay controller: false
/// from the fresh gameplay scene's start while it has no level yet (a generated level on its way),
/// true once the level's model and view are made (before GameplayLoadedSignal). Sent only
/// when the state changes: the first load at start sends true alone. The heads-up
/// display's hint and restart buttons take presses only while it is true.
class LevelShownSignal : public VoraSignal<bool> {};
/// The lit stars changed (stars lit, stars in the level). Caused by the gameplay controller through
/// VoraApi::StarsChanged one frame after the change: after a load (frame n + 1 of GameplayLoadedSignal)
/// for a level that opens with stars lit (the starting count; none is sent for a level that opens with
/// none), and one frame after a move that lit or put out a star. A move's change is followed at once,
/// in the same frame, by PlayerStarsChangedSignal with the same payload, which a listener that reacts
/// to the player's stars only uses instead (gameplay/flow/player_stars_changed_signal.hpp).
class StarsChangedSignal : public VoraSignal<int, int> {};
/// The winning move of the level was made (the level and the stars lit by it, as GameplayWinData).
/// Caused by the gameplay controller (VoraApi::LevelSolved) in the frame of the winning touch, once a
/// level; SaveLevelCompletedCommand stores the level's completion and stars then, in one durable step.
/// It comes before that move's StarsChangedSignal, if it changed stars (one frame later), and before
/// GameplayWonSignal, which comes when the move's and the win's animations have ended. From here until
/// the next GameplayLoadedSignal framework::GameplayModel::IsLevelSolved() holds.
class GameplaySolvedSignal : public VoraSignal<GameplayWinData> {};
/// The level was won (pack, level, the stars lit at the win and the stars of the level). Caused by the
/// gameplay controller (VoraApi::GameplayWon) when the animations of the winning move end, after
/// GameplaySolvedSignal. Its command opens the result window 0.75 s later (ShowResultWindowCommand;
/// WindowShownSignal(result window) then); the stars were stored at the winning move.
class GameplayWonSignal : public VoraSignal<GameplayWinData> {};
/// Plays the current level again (no payload). Caused by the heads-up display's restart button and
/// the result window's restart; RestartGameplayCommand reloads the level, so LoadingGameplaySignal
/// follows inside this dispatch and a level load runs as from the level list.
class RestartGameplaySignal : public VoraSignal<> {};
/// Moves on after a win (no payload). Caused by the result window's continue button, right after its
/// TryShowAdSignal(Level) and before the window hides (WindowHiddenSignal). ContinueGameplayCommand
/// loads the next level (LoadingGameplaySignal inside this dispatch) or, after a pack's last level,
/// first shows the pack list (ShowTabSignal(LevelPacks)) and the pack's reward or completion.
class ContinueGameplaySignal : public VoraSignal<> {};

}  // namespace vora
