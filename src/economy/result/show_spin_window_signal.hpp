#pragma once
// SEAM: the daily spin feature owns this signal and its command; declared here until it lands.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Opens the spin window (true for the daily spin, false for a level spin). Caused by the result
/// window's spin button in the frame of the press (false); no command is bound to it yet.
class ShowSpinWindowSignal : public VoraSignal<bool> {};

}  // namespace vora
