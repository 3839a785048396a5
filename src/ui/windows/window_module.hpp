#pragma once
// Binds the window stack: the model, both signals, the scene's factory and the close buttons'
// mediator; initialising it resets the stack.
#include "framework/core/context_module.hpp"

namespace vora {

/// The windows feature.
class WindowModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
