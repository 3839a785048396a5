#pragma once
// The first-time tutorial's state changed (payload: whether the tutorial is still running). The
// tutorial model sends it; the bottom bar and the gameplay tab's currency counter listen.
#include "framework/core/vora_signal.hpp"

namespace vora {

/// The opening tutorial's state changed (false: it is over). Caused by FTUEModel inside the
/// GameplayLoadedSignal of the first level after the tutorial levels, once a save; the bottom bar and
/// the tab's coin counter come into view then. Bound as a single instance by FTUEModule.
class FTUERefreshSignal : public VoraSignal<bool> {};

}  // namespace vora
