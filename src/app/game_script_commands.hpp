#pragma once
// Script commands of the game, so end-to-end scripts need no pixel positions:
//   tap-tile ID   touches the centre of that tile's view on screen (waits until it exists)
//   wait-idle     waits until no tile animation runs, no level is loading and windows and
//                 tab slides have settled
//   solve-level   turns the tiles of the level being played back to their solution, one
//                 touch at a time, until the level is won
//   log-memory L  logs the process's resident memory, labelled L
#include <functional>

#include "engine/app/script_command_registry.hpp"

namespace vora {

/// Frames the game must stay quiet before wait-idle lets the script go on (windows and tab
/// slides take at most 0.35 s).
inline constexpr int kIdleFrames = 30;
/// Seconds after which tap-tile and wait-idle give up with an error.
inline constexpr double kScriptWaitLimit = 30.0;

/// Adds tap-tile and wait-idle to `registry`; `loadsRunning` counts level loads under way.
void RegisterGameScriptCommands(ScriptCommandRegistry& registry, std::function<int()> loadsRunning);

}  // namespace vora
