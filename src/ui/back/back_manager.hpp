#pragma once
// Process-wide list of the back handlers that take part now. A back key press (the input system's
// BackPressed, in the Input phase) goes to one handler: the one drawn on top (the latest in the
// drawing of the interface); of handlers at the same place the one registered last. A handler that
// is not drawn (inactive, under a disabled canvas) is passed over. No handler: nothing happens.
#include <vector>

#include "engine/core/event.hpp"

namespace vora {

class BackHandler;
class InputSystem;

/// Hands each back key press to the top-most back handler.
class BackManager {
public:
    static BackManager& Instance();

    /// Adds the handler (once) at the end of the list and makes sure the current input system's
    /// back key reaches the manager.
    void RegisterHandler(BackHandler& handler);
    /// Takes the handler off the list.
    void RemoveHandler(BackHandler& handler);
    /// Presses the top-most drawn handler; false when none took the press.
    bool PressBack();

    /// The handlers taking part, in registration order.
    const std::vector<BackHandler*>& Handlers() const { return handlers_; }
    /// The handler a press would go to now, or none.
    BackHandler* TopHandler() const;

private:
    BackManager() = default;
    void Listen();

    std::vector<BackHandler*> handlers_;
    InputSystem* input_ = nullptr;
    Connection back_;
};

}  // namespace vora
