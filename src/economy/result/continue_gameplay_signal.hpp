#pragma once
// SEAM: declared by the gameplay flow once it lands (see gameplay_win_data.hpp).
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Go on to the next level (or the pack reward after a pack's last level).
class ContinueGameplaySignal : public VoraSignal<> {};

}  // namespace vora
