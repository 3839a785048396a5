#pragma once
// The signals of hints; HintsModule binds them as single instances.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// The hint button was pressed: switch the hint on (paying once a level) or off.
class ToggleHintSignal : public VoraSignal<> {};
/// A hint was switched on, or shown again in a restarted level.
class HintActivatedSignal : public VoraSignal<> {};
/// A hint was switched off.
class HintDeactivatedSignal : public VoraSignal<> {};
/// Whether the hint button should pulse as a call to action.
class HintsCTARefreshSignal : public VoraSignal<bool> {};

}  // namespace vora
