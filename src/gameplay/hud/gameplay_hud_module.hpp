#pragma once
// Binds the gameplay tab's heads-up display: its views to their mediators, and the tab's keyboard
// (GameplayInputMap and the focus ring). It shares the gameplay flow's slot (right after
// GameplayModule); the continue button's mediator is bound by the result feature, which owns the
// window it opens.
#include "framework/core/context_module.hpp"

namespace vora {

/// The heads-up display's module.
class GameplayHudModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
