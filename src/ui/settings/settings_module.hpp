#pragma once
// Binds the settings window's button and rows to their mediators, and the reduced-motion switch.
#include "framework/core/context_module.hpp"

namespace vora {

/// The settings feature.
class SettingsModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
