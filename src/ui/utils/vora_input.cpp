#include "ui/utils/vora_input.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/input_system.hpp"

namespace vora {

bool VoraInput::Enabled() {
    const InputSystem* input = InputSystem::Current();
    return input ? input->PointerInputEnabled() : true;
}

void VoraInput::SetEnabled(bool enabled) {
    // Looked up each time: the input system is the engine's and may be replaced with it.
    InputSystem* input = InputSystem::Current();
    if (!input) {
        Log::Warning("[Utils] No input system to switch.");
        return;
    }
    input->SetPointerInputEnabled(enabled);
}

}  // namespace vora
