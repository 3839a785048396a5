#pragma once
// SEAM: declared by the gameplay flow once it lands (see gameplay_win_data.hpp).
#include "economy/result/gameplay_win_data.hpp"
#include "framework/core/vora_signal.hpp"

namespace vora {

/// A level has been won.
class GameplayWonSignal : public VoraSignal<GameplayWinData> {};

}  // namespace vora
