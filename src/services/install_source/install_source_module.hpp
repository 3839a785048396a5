#pragma once
// The install source and the country lookup: binds InstallSourceSetSignal, InstallSourceModel,
// the country lookup Geo and its GeoConfig; its initialisation decides or reads the install source.
// The context initializer starts the lookup loop.
#include "framework/core/context_module.hpp"

namespace vora {

class InstallSourceModule : public ContextModule {
public:
    void MapBindings() override;
    void Initialize() override;
};

}  // namespace vora
