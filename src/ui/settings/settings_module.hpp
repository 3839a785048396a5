#pragma once
// Binds the settings window's button and rows to their mediators, and the reduced-motion switch.
#include "engine/core/event.hpp"
#include "framework/core/context_module.hpp"

namespace vora {

/// The settings feature.
class SettingsModule : public ContextModule {
public:
    void MapBindings() override;
    /// Hands the windows the reduced-motion switch; lets scripts open the window ("open-window settings").
    void Initialize() override;

private:
    Connection scriptOpener_;
};

}  // namespace vora
