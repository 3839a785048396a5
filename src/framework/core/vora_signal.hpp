#pragma once
// The framework's signal. Each event is its own empty subclass, so the container
// tells signals apart by type:
//   class ExampleTappedSignal : public VoraSignal<> {};
//   class ExampleScoreSignal : public VoraSignal<int, int> {};
// Its declaration says who causes it, when (relative to the other signals of the same step) and
// what its payload means; docs/architecture.md lists the order of a load, a move, a win and a tab
// change.
#include "engine/di/signal.hpp"

namespace vora {

/// A signal with zero to four payloads.
template <class... Args>
class VoraSignal : public Signal<Args...> {};

}  // namespace vora
