#pragma once
// Registers the string tables' config asset, binds LocalizationModel and, unless the platform bound
// one before the context started (the game binds its --lang choice), the device's language provider.
#include "framework/core/context_module.hpp"

namespace vora {

/// The localization feature's module.
class LocalizationModule : public ContextModule {
public:
    void MapBindings() override;
};

}  // namespace vora
