#pragma once
// SEAM: the daily spin feature owns this signal and its command; declared here until it lands.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Opens the spin window; true for the daily spin, false for a level spin.
class ShowSpinWindowSignal : public VoraSignal<bool> {};

}  // namespace vora
