#pragma once
// Dispatched at the end of every show, once the window is on the stack and animating.
#include "framework/core/vora_signal.hpp"

namespace vora {

class Window;

/// A window has been shown.
class WindowShownSignal : public VoraSignal<Window*> {};

}  // namespace vora
