#pragma once
// The back-to-game notice's signals (no payload), bound by BackToGameModule.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Sent by BackToGameModel when the notice is due: 3 s after the player left the gameplay tab for a
/// menu. The notice's mediator slides it in.
class ShowBackToGameSignal : public VoraSignal<> {};

/// Sent on every tab switch, when a pack opens, and by the notice's two buttons: the notice slides
/// away (a pending show is cancelled by the model first).
class HideBackToGameSignal : public VoraSignal<> {};

}  // namespace vora
