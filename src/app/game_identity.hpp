#pragma once
// The game's names as the engine shows and uses them: the product and program name, the window
// title, the data folder and the version.
#include "engine/app/app_identity.hpp"

namespace vora {

/// "Vora", run as "vora", saving under $XDG_DATA_HOME/vora (else ~/.local/share/vora).
AppIdentity GameIdentity();

}  // namespace vora
