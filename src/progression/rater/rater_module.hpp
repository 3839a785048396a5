#pragma once
// Binds the rater: its configuration, model and service, and its buttons' mediators. It sits with
// the progression because the offer waits for a number of completed levels.
#include "framework/core/context_module.hpp"

namespace vora {

/// The rater feature.
class RaterModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
