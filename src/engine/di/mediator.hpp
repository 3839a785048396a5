#pragma once
// Drives one view: subscribes in OnRegister, lets go in OnRemove. Listeners added
// to `connections` are removed with the mediator at the latest, so a removed view
// leaves no listener behind.
#include "engine/core/event.hpp"

namespace vora {

/// Base of every mediator.
class Mediator {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    /// Called once the mediator and its view are injected.
    virtual void OnRegister() {}
    /// Called when the view unregisters, just before the mediator is dropped.
    virtual void OnRemove() {}

protected:
    ConnectionGroup connections;
};

}  // namespace vora
