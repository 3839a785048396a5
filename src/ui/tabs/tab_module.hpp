#pragma once
// Binds the tabs: the model, the three tab signals, the bars, the toggles and the currency counter
// with its burst.
#include "framework/core/context_module.hpp"

namespace vora {

/// The tabs feature.
class TabModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
