#pragma once
// Binds the quit window's buttons to their mediators.
#include "framework/core/context_module.hpp"

namespace vora {

/// The quit confirmation.
class QuitGameModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
