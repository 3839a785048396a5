#pragma once
// `vora wiring`: starts the game headless on a fresh save in a scratch data folder, as a player's
// first start, and prints the map of its composition once the main scene's views are registered.

namespace vora {

class Application;
class Context;

/// Runs `vora wiring` (argv[0] is "wiring"); 0 with the map on stdout, 1 when the game did not
/// start (the reason on stderr), 2 on a bad command line.
int RunWiringTool(int argc, const char* const* argv);

/// The context of the running game's main scene, or nullptr before it has launched.
Context* RunningGameContext(Application& app);

}  // namespace vora
