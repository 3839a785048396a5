#pragma once
// SEAM: declared by the gameplay flow once it lands (see gameplay_win_data.hpp).
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Play the current level again.
class RestartGameplaySignal : public VoraSignal<> {};

}  // namespace vora
