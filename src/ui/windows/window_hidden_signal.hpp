#pragma once
// Dispatched at every hide, right after the exit animation started and before the window's
// object is destroyed.
#include "framework/core/vora_signal.hpp"

namespace vora {

class Window;

/// A window has been hidden (the window, still alive while its hide animation runs, destroyed after).
/// Caused by WindowModel in the frame it starts hiding, e.g. after the result window's
/// ContinueGameplaySignal or RestartGameplaySignal. The audio module plays its sound.
class WindowHiddenSignal : public VoraSignal<Window*> {};

}  // namespace vora
