/*
 * Returns fixed names by value; a different data folder would point the game at other saves.
 */
#include "app/game_identity.hpp"

namespace vora {

AppIdentity GameIdentity() {
    AppIdentity identity;
    identity.name = "Vora";
    identity.program = "vora";
    identity.windowTitle = "Vora";
    identity.dataFolder = "vora";
    identity.version = "0.1";
    return identity;
}

}  // namespace vora
