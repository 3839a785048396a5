#pragma once
#include "framework/core/vora_signal.hpp"

namespace vora {

/// A spend failed: opens the not-enough-currency window. Hints, skin and pack unlocks dispatch it.
class ShowNoCurrencyWindowSignal : public VoraSignal<> {};

}  // namespace vora
