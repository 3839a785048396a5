#pragma once
// The signals of the gameplay flow; GameplayModule binds them as single instances.
#include "framework/core/vora_signal.hpp"
#include "framework/utils/tuple.hpp"
#include "gameplay/flow/gameplay_win_data.hpp"

namespace vora {

/// Asks for a level to be played (payload: pack index, level index).
class LoadGameplaySignal : public VoraSignal<Tuple<int, int>> {};
/// A level load has started.
class LoadingGameplaySignal : public VoraSignal<Tuple<int, int>> {};
/// The gameplay scene of the level is ready.
class GameplayLoadedSignal : public VoraSignal<Tuple<int, int>> {};
/// The board began (true) or stopped (false) showing a level: true once the level's model and view
/// are made, false while a new gameplay scene has none yet (a generated level on its way).
class LevelShownSignal : public VoraSignal<bool> {};
/// Lit stars changed (stars, stars in the level).
class StarsChangedSignal : public VoraSignal<int, int> {};
/// The winning move of the level was made (pack index, level index); the win itself is reported
/// when the win animation has ended.
class GameplaySolvedSignal : public VoraSignal<Tuple<int, int>> {};
/// The level was won.
class GameplayWonSignal : public VoraSignal<GameplayWinData> {};
/// Plays the current level again.
class RestartGameplaySignal : public VoraSignal<> {};
/// Moves on after a win.
class ContinueGameplaySignal : public VoraSignal<> {};

}  // namespace vora
