#pragma once
// Binds the first-time tutorial's model (also as the tabs' IFTUEState) and its refresh signal.
#include "framework/core/context_module.hpp"

namespace vora {

/// The first-time tutorial.
class FTUEModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
