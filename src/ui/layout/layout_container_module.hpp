#pragma once
// Binds the banner signal and the menus' container to its mediator.
#include "framework/core/context_module.hpp"

namespace vora {

/// The layout container feature.
class LayoutContainerModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
