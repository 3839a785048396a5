#pragma once
// Binds the tabs: the model, the three tab signals, the bars and the toggles (the economy keeps the
// top bar's currency counter and burst).
#include "framework/core/context_module.hpp"

namespace vora {

/// The tabs feature.
class TabModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
