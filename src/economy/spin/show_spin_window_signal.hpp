#pragma once
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Opens the spin window (true for the daily spin, false for a level spin). Caused by the result
/// window's spin button in the frame of the press (false) and by scripts (`open-window spin`); its
/// command opens the window in the same frame.
class ShowSpinWindowSignal : public VoraSignal<bool> {};

}  // namespace vora
