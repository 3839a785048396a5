#pragma once
// The commands every script can use:
//   wait N            N frames pass before the next line (0 passes none)
//   wait-seconds S    S real seconds pass before the next line
//   tap X Y           down this frame, up at the same place next frame
//   tap-object PATH   a tap at the centre of the first object on screen whose name path ends
//                     with PATH ("Continue", "RestartVariant/Restart"); waits until one is there
//   down X Y / move X Y / up X Y   one pointer event (screen pixels, origin top left)
//   key back          the back key
//   screenshot FILE   saves this frame's picture as PNG
//   quit              ends the run with exit code 0
#include <cstddef>

#include "engine/app/script_command_registry.hpp"

namespace vora {

/// Longest name path `tap-object` accepts.
inline constexpr std::size_t kMaxObjectPathLength = 1024;

/// Registers the built-in commands into `registry`.
void RegisterBuiltinScriptCommands(ScriptCommandRegistry& registry);

}  // namespace vora
