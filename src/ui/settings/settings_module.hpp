#pragma once
// Binds the settings window's button and rows to their mediators.
#include "framework/core/context_module.hpp"

namespace vora {

/// The settings feature.
class SettingsModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
