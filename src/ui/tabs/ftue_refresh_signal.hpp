#pragma once
// The first-time tutorial's state changed (payload: whether the tutorial is still running). The
// tutorial model sends it; the bottom bar and the gameplay tab's currency counter listen.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// Bound as a single instance by the tutorial's module.
class FTUERefreshSignal : public VoraSignal<bool> {};

}  // namespace vora
