#pragma once
// The framework's signal. Each event is its own empty subclass, so the container
// tells signals apart by type:
//   class RestartGameplaySignal : public VoraSignal<> {};
//   class StarsChangedSignal : public VoraSignal<int, int> {};
#include "engine/di/signal.hpp"

namespace vora {

/// A signal with zero to four payloads.
template <class... Args>
class VoraSignal : public Signal<Args...> {};

}  // namespace vora
