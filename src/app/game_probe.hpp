#pragma once
// What scripted runs and benchmarks ask of a running game: is a level there to be touched, is
// its win animation playing.
namespace vora {

class Engine;

/// True while a level is shown, not won, and its tiles take touches.
bool LevelInteractive(Engine& engine);
/// True while any animation sequence of a level view runs.
bool LevelAnimating(Engine& engine);
/// True while the level is won and its animations still run (the win animation).
bool WinAnimationRunning(Engine& engine);

}  // namespace vora
