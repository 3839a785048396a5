#pragma once
// Binds the quit window's buttons to their mediators.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The quit confirmation.
class QuitGameModule : public ContextModule {
public:
    void MapBindings() override;
    /// Lets scripts open the window ("open-window quit").
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora
