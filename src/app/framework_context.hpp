#pragma once
// The game's application context with its fixed module list.
#include "app/framework_context_initializer.hpp"
#include "framework/core/vora_context.hpp"

namespace vora {

/// The application context of the game.
class FrameworkContext : public VoraContext<FrameworkContextInitializer> {
public:
    explicit FrameworkContext(ContextView* view = nullptr) : VoraContext(view) {}

protected:
    void AddModules() override;
};

}  // namespace vora
