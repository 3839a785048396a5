/*
 * Reads the shared current level; its initial (-1, -1) keeps the gate closed.
 */
#include "gameplay/flow/gameplay_tab_gate.hpp"

#include "gameplay/flow/vora_api.hpp"

namespace vora {

bool GameplayTabGate::HasCurrentLevel() const {
    return VoraApi::currentLevel.first() >= 0 && VoraApi::currentLevel.second() >= 0;
}

}  // namespace vora
