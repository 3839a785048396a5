#pragma once
// Dispatched at every hide, right after the exit animation started and before the window's
// object is destroyed.
#include "framework/core/vora_signal.hpp"

namespace vora {

class Window;

/// A window has been hidden.
class WindowHiddenSignal : public VoraSignal<Window*> {};

}  // namespace vora
