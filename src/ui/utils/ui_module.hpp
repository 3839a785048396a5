#pragma once
// The interface utilities' module: registers the palette config and lends it to the buttons.
#include "framework/core/context_module.hpp"

namespace vora {

/// Module of the interface utilities.
class UIModule : public ContextModule {
public:
    /// Registers UIColorConfig with the config registry (when the config module runs).
    void MapBindings() override;
    /// Binds the loaded palette as the buttons' IButtonPalette.
    void Initialize() override;
};

}  // namespace vora
