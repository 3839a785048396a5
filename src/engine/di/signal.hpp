#pragma once
// The framework's signals: each signal is its own type deriving from Signal, so the container
// tells them apart by type and the wiring map names them by it. Dispatch, listeners and their
// connections are those of the one event type (engine/core/event.hpp).
#include "engine/core/event.hpp"

namespace vora {

/// A signal with zero to four payloads.
template <class... Args>
class Signal : public Event<Args...> {
public:
    using Event<Args...>::Event;
};

}  // namespace vora
