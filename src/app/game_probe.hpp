#pragma once
// What scripted runs and benchmarks ask of a running game: is a level there to be touched, is
// it animating.
namespace vora {

class Engine;

/// True while a level is shown, not won, and its tiles take touches.
bool LevelInteractive(Engine& engine);
/// True while any animation sequence of a level view runs or the gameplay picture fades.
bool LevelAnimating(Engine& engine);

}  // namespace vora
