#pragma once
#include "framework/core/vora_signal.hpp"

namespace vora {

/// A spend failed: opens the not-enough-currency window (no payload). Caused by ToggleHintCommand in
/// the frame of the hint press when the coins do not cover the hint (skin and pack unlocks will too);
/// ShowNoCurrencyWindowCommand opens the window (WindowShownSignal inside this dispatch).
class ShowNoCurrencyWindowSignal : public VoraSignal<> {};

}  // namespace vora
