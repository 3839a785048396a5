#pragma once
// Dispatched at the end of every show, once the window is on the stack and animating.
#include "framework/core/vora_signal.hpp"

namespace vora {

class Window;

/// A window has been shown (the window). Caused by WindowModel in the frame it starts showing; for the
/// result window 0.75 s after GameplayWonSignal. The reward claim (TryClaimLevelRewardCommand) and the
/// window sound are its commands.
class WindowShownSignal : public VoraSignal<Window*> {};

}  // namespace vora
