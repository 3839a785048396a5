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
/// Lit stars changed (stars, stars in the level).
class StarsChangedSignal : public VoraSignal<int, int> {};
/// The winning move of the level was made (the level and its stars); the level's completion is
/// stored then. The win itself is reported when the win animation has ended.
class GameplaySolvedSignal : public VoraSignal<GameplayWinData> {};
/// The level was won.
class GameplayWonSignal : public VoraSignal<GameplayWinData> {};
/// Plays the current level again.
class RestartGameplaySignal : public VoraSignal<> {};
/// Moves on after a win.
class ContinueGameplaySignal : public VoraSignal<> {};

}  // namespace vora
