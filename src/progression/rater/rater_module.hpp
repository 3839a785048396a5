#pragma once
// Binds the rater: its configuration, model and service, and its buttons' mediators. It sits with
// the progression because the offer waits for a number of completed levels.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The rater feature.
class RaterModule : public ContextModule {
public:
    void MapBindings() override;
    /// Lets scripts open the window through the rater service, as the settings row does
    /// ("open-window rater").
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora
