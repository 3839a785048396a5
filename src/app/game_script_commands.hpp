#pragma once
// Script commands of the game, so end-to-end scripts need no pixel positions:
//   tap-tile ID   touches the centre of that tile's view on screen (waits until it exists)
//   tap-pack ID   touches the card of pack ID (from 0) in the pack list
//   tap-level ID  touches the button of level ID (from 0) in the open pack's level list
//   wait-idle     waits until no tile animation runs, no level is loading, no window is due
//                 after a delay and windows and tab slides have settled
//   solve-level   turns the tiles of the level being played back to their solution, one
//                 touch at a time, until the level is won
//   log-memory L  logs the process's resident memory, labelled L
//   level-spin-chance P|config  the chance (0..1) that a result window offers a level spin; a
//                 scripted run starts at 0, "config" goes back to SpinConfig's
#include <functional>

#include "engine/app/script_command_registry.hpp"
#include "engine/app/script_tap.hpp"
#include "engine/di/injector.hpp"

namespace vora {

/// Frames the game must stay quiet before wait-idle lets the script go on (windows and tab
/// slides take at most 0.35 s).
inline constexpr int kIdleFrames = 30;

/// Adds tap-tile and wait-idle to `registry`; `loadsRunning` counts level loads under way.
void RegisterGameScriptCommands(ScriptCommandRegistry& registry, std::function<int()> loadsRunning);
/// Adds level-spin-chance to `registry`; `injector` gives the running context (none before it).
void RegisterSpinScriptCommands(ScriptCommandRegistry& registry, std::function<Injector*()> injector);

}  // namespace vora
