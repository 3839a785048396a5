#pragma once
// Binds the hint model, the hint signals with their commands and the hint button's mediator.
// It comes after the economy, whose model pays for hints, and reads GameplayLoadedSignal
// (GameplayModule), TabShownSignal (TabModule) and ShowNoCurrencyWindowSignal (EconomyModule).
#include "framework/core/context_module.hpp"

namespace vora {

/// The hints feature's module.
class HintsModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
